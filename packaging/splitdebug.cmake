# Run by CPack on the staged files before it packs them
# (CPACK_PRE_BUILD_SCRIPTS), as Debian's dh_strip does: each program's debug
# information goes to debug/.build-id/xx/yyyy.debug beside the package, where
# a debugger finds it by the program's build ID, and the program is stripped
# of it and of the sections that only say which tools built it.
file(GLOB programs LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/usr/bin/*")
# The file module, somewhere in the program's private library folder.
file(GLOB_RECURSE modules LIST_DIRECTORIES false
     "${CPACK_TEMPORARY_DIRECTORY}/usr/lib/libquillbay_files.so")
list(APPEND programs ${modules})
foreach(program ${programs})
    execute_process(COMMAND ${CPACK_QUILLBAY_READELF} --notes ${program}
                    OUTPUT_VARIABLE notes COMMAND_ERROR_IS_FATAL ANY)
    if(NOT notes MATCHES "Build ID: ([0-9a-f][0-9a-f])([0-9a-f]+)")
        message(FATAL_ERROR "${program} has no build ID to find its debug information by")
    endif()
    set(debug_file "${CPACK_PACKAGE_DIRECTORY}/debug/.build-id/${CMAKE_MATCH_1}/${CMAKE_MATCH_2}.debug")
    get_filename_component(debug_dir ${debug_file} DIRECTORY)
    file(MAKE_DIRECTORY ${debug_dir})
    execute_process(
        COMMAND ${CPACK_QUILLBAY_OBJCOPY} --only-keep-debug --compress-debug-sections
                ${program} ${debug_file}
        COMMAND_ERROR_IS_FATAL ANY)
    execute_process(
        COMMAND ${CPACK_QUILLBAY_STRIP} --remove-section=.comment --remove-section=.note ${program}
        COMMAND_ERROR_IS_FATAL ANY)
    execute_process(
        COMMAND ${CPACK_QUILLBAY_OBJCOPY} --add-gnu-debuglink=${debug_file} ${program}
        COMMAND_ERROR_IS_FATAL ANY)
    file(CHMOD ${debug_file} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endforeach()
