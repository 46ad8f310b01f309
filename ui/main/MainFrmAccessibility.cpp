#include "ui/main/MainFrm.h"

#include "ui/look/Accessibility.h"

#include <wx/bmpbuttn.h>
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// The labels are tied by hand: the toolkit ties a label to the next control in the tab order,
// which names the error field on "Aktualny punkt" after the coverage factor and leaves the
// fields of the other pages unnamed whenever their label comes after them.
void MainFrm::DescribeForScreenReaders()
{
    for (wxBitmapButton* button :
         {btNewWeight, btEditWeight, btDeleteWeight, btAddMeas, btEditMeas, btDeleteMeas,
          btVerAddPoint, btVerDeletePoint, btVerCopyToClipboard})
        NameWindow(button, button->GetToolTipText());

    NameWindow(chUnit, "Jednostka");
    NameWindow(lstWeight, L"Lista wzorców masy");
    // The page's heading is the list's name.
    NameWindow(lstMeas, WxStaticText7->GetLabel());
    NameWindow(lstVerifPoints, L"Lista punktów wzorcowania");

    struct FieldLabel
    {
        wxWindow* field;
        wxStaticText* label;
    };
    const FieldLabel labels[] = {
        {chUnit, WxStaticText13},
        {tcScaleMinLoad, WxStaticText2},
        {tcScaleMaxLoad, WxStaticText3},
        {tcScaleReadingUnit, WxStaticText4},
        {stScaleStdUncertainity, WxStaticText15},
        {stScaleStdUncertainity, WxStaticText11},
        {tcVerCurrentLoad, WxStaticText10},
        {stWeightNominalMassSum, WxStaticText17},
        {stWeightErrorSum, WxStaticText20},
        {stResultCount, WxStaticText14},
        {stResultAverage, WxStaticText16},
        {stResultAverStdDev, WxStaticText18},
        {tcQuickReading, WxStaticText28},
        {tcVerResultError, WxStaticText1},
        {tcVerExtCoefficient, WxStaticText9},
        {tcVerExtUncertainity, WxStaticText8},
    };
    for (const FieldLabel& pair : labels)
        LabelField(pair.field, pair.label);
}
