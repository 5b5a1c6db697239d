# The protections Debian builds its programs with (dpkg-buildflags with
# hardening=+all), on by default so a plain build gets them too: format checks,
# FORTIFY, a strong stack protector, stack clash protection, PIE and a
# read-only relocation table bound at start. A Debian package build passes
# -DQUILLBAY_HARDENING=OFF, as debian/rules then gives the same flags itself.
option(QUILLBAY_HARDENING "Build with Debian's hardening flags" ON)
if(NOT QUILLBAY_HARDENING)
  return()
endif()

add_compile_options(-Wformat -Werror=format-security -fstack-protector-strong
                    -fstack-clash-protection)
# FORTIFY at level 3 also checks the copies whose sizes are known only at run
# time, which are all the browser's; level 2 checks none of them. It needs the
# optimiser: a Debug build would only warn that it is off.
add_compile_options("$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=3>")

include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
add_link_options(LINKER:-z,relro LINKER:-z,now)
