# The distribution's hardening for every optimised build (Release,
# RelWithDebInfo, MinSizeRel): stack protector, fortified libc calls,
# stack-clash and control-flow protection, full RELRO with immediate binding.
# The program parses files from anyone, so the build that is tested is the
# build that ships, hardened alike. Debug builds stay plain, since
# _FORTIFY_SOURCE needs the optimiser and warns without it; sanitizer and
# fuzz builds keep their own instrumentation, which fortified calls would
# hide from.
#
# The flags come from dpkg-buildflags where it exists, so the build follows
# the distribution as it changes; its -O and -g are left out, since the build
# type decides those. Whatever the distribution's version leaves out of the
# list above is added, where the compiler knows it.
#
#   -DQUILLBAY_HARDEN=OFF   build without any of it

option(QUILLBAY_HARDEN "Build optimised builds with the distribution's hardening flags" ON)

set(quillbay_harden_compile "")
set(quillbay_harden_link "")
if(QUILLBAY_HARDEN AND NOT quillbay_sanitizers AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang"
   AND CMAKE_SYSTEM_NAME STREQUAL "Linux")
    find_program(QUILLBAY_DPKG_BUILDFLAGS dpkg-buildflags)
    mark_as_advanced(QUILLBAY_DPKG_BUILDFLAGS)
    if(QUILLBAY_DPKG_BUILDFLAGS)
        # quillbay_dpkg_flags(VAR NAME): NAME from dpkg-buildflags as a list.
        # Run from the source tree, so its file prefix map makes the paths
        # that the binary records relative to it.
        function(quillbay_dpkg_flags p_Var p_Name)
            execute_process(
                COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                        ${QUILLBAY_DPKG_BUILDFLAGS} --get ${p_Name}
                WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE result)
            if(NOT result EQUAL 0)
                message(FATAL_ERROR "dpkg-buildflags --get ${p_Name} failed")
            endif()
            separate_arguments(flags UNIX_COMMAND "${flags}")
            list(FILTER flags EXCLUDE REGEX "^-(O.*|g.*)$")
            set(${p_Var} ${flags} PARENT_SCOPE)
        endfunction()
        quillbay_dpkg_flags(quillbay_cppflags CPPFLAGS)
        quillbay_dpkg_flags(quillbay_cxxflags CXXFLAGS)
        quillbay_dpkg_flags(quillbay_harden_link LDFLAGS)
        set(quillbay_harden_compile ${quillbay_cppflags} ${quillbay_cxxflags})
        message(STATUS "Hardening from dpkg-buildflags")
    else()
        set(quillbay_harden_compile -D_FORTIFY_SOURCE=2 -fstack-protector-strong -Wformat
                                    -Werror=format-security)
        set(quillbay_harden_link -Wl,-z,relro -Wl,-z,now)
    endif()

    include(CheckCXXCompilerFlag)
    # x86 marks its indirect branch targets; arm64 does the same with BTI.
    foreach(flag -fstack-clash-protection -fcf-protection -mbranch-protection=standard)
        string(REGEX REPLACE "=.*" "" flag_name "${flag}")
        if(NOT ";${quillbay_harden_compile};" MATCHES ";${flag_name}[;=]")
            string(MAKE_C_IDENTIFIER "QUILLBAY_HAS${flag}" flag_known)
            check_cxx_compiler_flag(${flag} ${flag_known})
            if(${flag_known})
                list(APPEND quillbay_harden_compile ${flag})
            endif()
        endif()
    endforeach()
    list(JOIN quillbay_harden_compile " " quillbay_harden_shown)
    list(JOIN quillbay_harden_link " " quillbay_harden_link_shown)
    message(STATUS "Hardening (optimised builds): ${quillbay_harden_shown} | ${quillbay_harden_link_shown}")

    set(quillbay_optimised "$<OR:$<CONFIG:Release>,$<CONFIG:RelWithDebInfo>,$<CONFIG:MinSizeRel>>")
    add_compile_options("$<${quillbay_optimised}:${quillbay_harden_compile}>")
    add_link_options("$<${quillbay_optimised}:${quillbay_harden_link}>")
endif()
