# The game's web addresses. With an empty one, nothing is fetched or opened.
function(lark_setting name description)
    set(${name} "" CACHE STRING ${description})
    set_property(SOURCE src/platform/BuildSettings.cpp APPEND PROPERTY COMPILE_DEFINITIONS "${name}=\"${${name}}\"")
endfunction()

lark_setting(LARKSPIN_STORE_HOST "Web host of the app store")
lark_setting(LARKSPIN_STORE_DEVELOPER "The studio's developer name in the store")
lark_setting(LARKSPIN_PUBLISHER_HOST "Web host of the privacy and terms pages")
lark_setting(LARKSPIN_STUDIO_HOST "Web host of the house-ad index")
lark_setting(LARKSPIN_CONTEST_URL "Address of the contest page")
lark_setting(LARKSPIN_SOCIAL_PAGE_URL "Address of the studio's social page")
lark_setting(LARKSPIN_SOCIAL_PAGE_ID "Numeric id of the studio's social page")
