# Instrumented builds for finding memory errors, leaks and undefined
# behaviour. Everything here works through directory-wide options, so it
# reaches every target defined after this file is included.
#
#   -DQUILLBAY_SANITIZE=ON                    AddressSanitizer (with
#                                             LeakSanitizer) and UBSan
#   -DQUILLBAY_SANITIZE="address;undefined"   the same, spelled out; any list
#                                             of -fsanitize= names works
#   -DQUILLBAY_FUZZ=ON                        libFuzzer programs in fuzz/,
#                                             clang only; implies
#                                             address;undefined

set(QUILLBAY_SANITIZE "" CACHE STRING
    "Sanitizers to build with: ON, or a list such as address;undefined")
option(QUILLBAY_FUZZ "Build the libFuzzer programs in fuzz/ (clang only)" OFF)

set(quillbay_sanitizers "")
if(QUILLBAY_SANITIZE)
    string(TOUPPER "${QUILLBAY_SANITIZE}" quillbay_sanitize_upper)
    if(quillbay_sanitize_upper MATCHES "^(ON|TRUE|YES|Y|1)$")
        set(quillbay_sanitizers address undefined)
    else()
        set(quillbay_sanitizers ${QUILLBAY_SANITIZE})
    endif()
endif()
if(QUILLBAY_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "QUILLBAY_FUZZ needs clang (libFuzzer); "
                            "configure with -DCMAKE_CXX_COMPILER=clang++")
    endif()
    list(APPEND quillbay_sanitizers address undefined)
    # Coverage instrumentation for the libFuzzer driver, in every library the
    # fuzz programs link; the driver itself is linked into the fuzz programs
    # alone (fuzz/CMakeLists.txt), since it brings its own main().
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
list(REMOVE_DUPLICATES quillbay_sanitizers)

if(quillbay_sanitizers)
    if(MSVC)
        message(FATAL_ERROR "QUILLBAY_SANITIZE and QUILLBAY_FUZZ need gcc or clang")
    endif()
    list(JOIN quillbay_sanitizers "," quillbay_sanitize_flag)
    message(STATUS "Sanitizers: ${quillbay_sanitize_flag}")
    # Frame pointers give the sanitizers' reports whole stacks cheaply.
    add_compile_options(-fsanitize=${quillbay_sanitize_flag} -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${quillbay_sanitize_flag})
    if("undefined" IN_LIST quillbay_sanitizers)
        # Undefined behaviour ends the program like a memory error does, so
        # a test or a fuzz run cannot pass over it with a mere message.
        add_compile_options(-fno-sanitize-recover=undefined)
    endif()
endif()
