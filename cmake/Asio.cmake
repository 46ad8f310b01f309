# The balance's serial port: standalone Asio, Debian's header-only copy, compiled in the link's
# one source file only.
set_property(SOURCE core/balance/BalanceLink.cpp APPEND PROPERTY COMPILE_DEFINITIONS ASIO_STANDALONE)
find_package(Threads REQUIRED)
target_link_libraries(gravik_core PUBLIC Threads::Threads)
if(CMAKE_CROSSCOMPILING)
    # The Windows build reads the same headers through a folder of their own copy: /usr/include
    # itself would hand the cross compiler the system's C headers.
    find_path(GRAVIK_ASIO_INCLUDE_DIR asio.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    set(asio_copy ${CMAKE_CURRENT_BINARY_DIR}/asio-include)
    file(COPY ${GRAVIK_ASIO_INCLUDE_DIR}/asio.hpp ${GRAVIK_ASIO_INCLUDE_DIR}/asio
         DESTINATION ${asio_copy})
    set_property(SOURCE core/balance/BalanceLink.cpp APPEND PROPERTY COMPILE_OPTIONS -isystem ${asio_copy})
endif()
if(WIN32)
    # Windows 7's interfaces, which Asio's serial port needs and asks for by name.
    set_property(SOURCE core/balance/BalanceLink.cpp APPEND PROPERTY COMPILE_DEFINITIONS
                 _WIN32_WINNT=0x0601)
    target_link_libraries(gravik_core PUBLIC ws2_32 mswsock setupapi)
endif()
