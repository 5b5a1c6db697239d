# The protections Debian builds its programs with (dpkg-buildflags with
# hardening=+all), on by default so a plain build gets them too: format checks,
# FORTIFY, a strong stack protector, PIE and a read-only relocation table
# bound at start. A Debian package build passes -DQUILLBAY_HARDENING=OFF, as
# dpkg-buildflags then gives the same flags itself.
option(QUILLBAY_HARDENING "Build with Debian's hardening flags" ON)
if(NOT QUILLBAY_HARDENING)
  return()
endif()

add_compile_options(-Wformat -Werror=format-security -fstack-protector-strong
                    -fstack-clash-protection)
# FORTIFY needs the optimiser; a Debug build would only warn that it is off.
add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
if(CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64|i.86")
  add_compile_options(-fcf-protection)
endif()

include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
add_link_options(LINKER:-z,relro LINKER:-z,now)
