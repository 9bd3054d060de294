cmake_policy(VERSION 3.25)
# Copies the shipped data files beside the program. Files that the program
# itself writes (the number history, the host list, the phone book) are
# copied only where none exists yet, so a rebuild never undoes the user's data.
set(USER_FILES telephone.dat smtp.dat DIvore.adr)
file(MAKE_DIRECTORY "${DEST}")
file(GLOB shipped "${SRC}/*")
foreach(path IN LISTS shipped)
    get_filename_component(name "${path}" NAME)
    if(IS_DIRECTORY "${path}")
        file(COPY "${path}" DESTINATION "${DEST}")
        continue()
    endif()
    if(name IN_LIST USER_FILES AND EXISTS "${DEST}/${name}")
        continue()
    endif()
    file(COPY_FILE "${path}" "${DEST}/${name}" ONLY_IF_DIFFERENT)
endforeach()
