if(ZARVO_SANITIZE)
  # float-cast-overflow is not part of "undefined" in GCC: a number too large
  # for the integer it is cast to.
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined,float-cast-overflow)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()
