# Common settings for every target of the project.
function(quillbay_configure_target target)
    target_compile_features(${target} PUBLIC cxx_std_17)
    set_target_properties(${target} PROPERTIES CXX_EXTENSIONS OFF)
    target_compile_definitions(${target} PRIVATE QT_DISABLE_DEPRECATED_BEFORE=0x050F00)
    if(MSVC)
        target_compile_options(${target} PRIVATE /W4 $<$<BOOL:${QUILLBAY_WERROR}>:/WX>)
    else()
        target_compile_options(${target} PRIVATE -Wall -Wextra
                               $<$<BOOL:${QUILLBAY_WERROR}>:-Werror>)
    endif()
endfunction()
