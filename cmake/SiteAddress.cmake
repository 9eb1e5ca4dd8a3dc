# The maker's site address is a scheme and a host (a port may follow), with
# no path and no trailing slash: page addresses append the product folder to
# it, and the forum host name shown in the windows is read off it.
#
# Included by the project, or run alone to check one address:
#   cmake -DHX_SITE_ADDRESS=https://www.example.org -P cmake/SiteAddress.cmake

function(hx_check_site_address address)
    if(NOT address MATCHES "^[A-Za-z][A-Za-z0-9+.-]*://[^/?#@ ]+$")
        message(FATAL_ERROR
            "HX_SITE_ADDRESS is \"${address}\"; it must be scheme://host with no path "
            "and no trailing slash, for example https://www.example.org")
    endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
    hx_check_site_address("${HX_SITE_ADDRESS}")
endif()
