# Runs lupdate over the program's sources into translations/quillbay_<lang>.ts.
# With CHECK_DIR, it updates copies there instead and fails when a copy
# changed (a string was added, changed or removed since the last update) or
# when any string is left unfinished.
#   cmake -DLUPDATE=... -DSOURCE_DIR=... -DTS_DIR=... -DLANGUAGES=de,fr [-DCHECK_DIR=...] -P lupdate.cmake
string(REPLACE "," ";" languages "${LANGUAGES}")
set(targets "")
foreach(language ${languages})
    set(ts ${TS_DIR}/quillbay_${language}.ts)
    if(CHECK_DIR)
        configure_file(${ts} ${CHECK_DIR}/quillbay_${language}.ts COPYONLY)
        set(ts ${CHECK_DIR}/quillbay_${language}.ts)
    endif()
    list(APPEND targets ${ts})
endforeach()

# No line numbers, so that editing code around a string changes no .ts file;
# strings gone from the sources leave the files.
execute_process(COMMAND ${LUPDATE} -silent -locations none -no-ui-lines -no-obsolete
                        app cli cover document output photo ui -ts ${targets}
                WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "lupdate failed (${result})")
endif()
if(NOT CHECK_DIR)
    return()
endif()

set(faults "")
foreach(language ${languages})
    set(ts ${TS_DIR}/quillbay_${language}.ts)
    file(READ ${ts} before)
    file(READ ${CHECK_DIR}/quillbay_${language}.ts after)
    if(NOT before STREQUAL after)
        string(APPEND faults "  ${ts} is not up to date with the sources\n")
    endif()
    string(REGEX MATCHALL "type=\"unfinished\"" unfinished "${after}")
    list(LENGTH unfinished count)
    if(count GREATER 0)
        string(APPEND faults "  ${ts} has ${count} unfinished strings\n")
    endif()
endforeach()
if(faults)
    message(FATAL_ERROR "The translations are not complete and current:\n${faults}"
                        "Run: cmake --build build --target quillbay_lupdate, then translate "
                        "every string marked unfinished (linguist, or any editor).")
endif()
