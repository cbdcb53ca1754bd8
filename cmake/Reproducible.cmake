# The same source gives the same bytes: two builds of one commit, in two folders at two times,
# make identical programs and packages, so anyone can check that a download was built from the
# published source. What would differ is the time of the build and the folder it ran in; both
# are pinned here, once, for every tool the build runs.

# The one date every embedded time takes: SOURCE_DATE_EPOCH when the builder sets it (as
# Debian's package tools do), else the time of the commit checked out, else, for a tree without
# its history (an exported archive), the date of the newest entry of the Debian changelog,
# which every release updates.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(VINTRALE_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
    find_package(Git QUIET)
    if(GIT_FOUND)
        # Only this project's own history: an archive unpacked inside another checkout must not
        # take that checkout's date.
        execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --show-toplevel
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            OUTPUT_VARIABLE git_top OUTPUT_STRIP_TRAILING_WHITESPACE
            RESULT_VARIABLE git_result ERROR_QUIET)
        file(REAL_PATH "${PROJECT_SOURCE_DIR}" source_folder)
        if(git_result EQUAL 0 AND git_top STREQUAL source_folder)
            execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
                WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                OUTPUT_VARIABLE VINTRALE_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
                ERROR_QUIET)
            # A commit or a checkout moves HEAD and so writes its log: configure again then, so
            # that the date is always the one of the commit built.
            execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --path-format=absolute
                    --git-path logs/HEAD
                WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                OUTPUT_VARIABLE head_log OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
            if(EXISTS "${head_log}")
                set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${head_log})
            endif()
        endif()
    endif()
    if(NOT VINTRALE_SOURCE_DATE_EPOCH)
        execute_process(COMMAND dpkg-parsechangelog
                -l ${PROJECT_SOURCE_DIR}/packaging/changelog -S Timestamp
            OUTPUT_VARIABLE VINTRALE_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
            ERROR_QUIET)
    endif()
endif()
if(NOT VINTRALE_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    message(FATAL_ERROR "No source date: set SOURCE_DATE_EPOCH to the release's time "
                        "(seconds since 1970), or build from a git checkout")
endif()
message(STATUS "Source date: ${VINTRALE_SOURCE_DATE_EPOCH}")

# Every custom command (the resource compiler, the packer, the zip, the installer) runs with the
# source date in its environment: Qt's rcc records it as every embedded file's time in place of
# the checkout's or the build's file times. Custom commands only; compiling and linking are not
# launched through it.
set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM
    "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${VINTRALE_SOURCE_DATE_EPOCH}")

# Neither the checkout's folder nor the build folder reaches an object: file names in debug
# information and in __FILE__ read relative to them (resource scripts take no such option).
add_compile_options(
    $<$<COMPILE_LANGUAGE:CXX>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.>
    $<$<COMPILE_LANGUAGE:CXX>:-ffile-prefix-map=${PROJECT_BINARY_DIR}=build>)
