# Every target of the project builds free of warnings under -Wall -Wextra.
add_compile_options(-Wall -Wextra)
# The host SDK names its selectors with four-character constants such as 'ALIB'.
add_compile_options(-Wno-multichar)
if(ZARVO_WERROR)
  add_compile_options(-Werror)
endif()
