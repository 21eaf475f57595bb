# The hardening a Debian package's build flags give, in every build of the
# game and its tests: a stack protector and stack-clash probes, fortified C
# library calls, a position-independent executable, and relocations resolved
# and then made read-only at start (full RELRO). Set here rather than taken
# from dpkg-buildflags so that a developer's build, the tests and the package
# are the same program, and so that clang's fuzz build gets them as well.
include(CheckPIESupported)
check_pie_supported(LANGUAGES C CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_compile_options(-fstack-protector-strong -fstack-clash-protection)
if(CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64|i.86")
    add_compile_options(-fcf-protection)
endif()
add_link_options(LINKER:-z,relro LINKER:-z,now)

# The fortified calls exist only when the compiler optimises, and they and
# AddressSanitizer both wrap the same functions: the sanitizer builds leave
# them out.
if(NOT (ZANDREL_SANITIZE OR ZANDREL_FUZZ))
    add_compile_options(
        "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
endif()
