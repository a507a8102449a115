# Makes one program's manual page from its --help and --version with help2man, compressed as
# Debian keeps them. korvel-cli's page also holds the help of each command its --help lists.
# INCLUDES, files of help2man's include format split by "|", add the sections --help has not.
#   cmake -DPROGRAM=... -DNAME=... -DSUMMARY=... -DHELP2MAN=... -DGZIP=... -DOUTPUT=X.1.gz
#         [-DINCLUDES=A.h2m|B.h2m] -P
cmake_minimum_required(VERSION 3.25)
# The sanitizer builds' programs run here too; a leak report would fail the build.
set(ENV{ASAN_OPTIONS} detect_leaks=0)
get_filename_component(folder ${OUTPUT} DIRECTORY)
string(REGEX REPLACE "\\.gz$" "" page ${OUTPUT})
set(include ${page}.include)
set(including)

execute_process(COMMAND ${PROGRAM} --help OUTPUT_VARIABLE help COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCH "\ncommands:\n(  [^\n]*\n)+" listed "${help}")
if(listed)
  string(REGEX MATCHALL "\n  [a-z][a-z-]*" commands "${listed}")
  file(WRITE ${include} "[COMMANDS]\n")
  set(including --include=${include})
  foreach(command IN LISTS commands)
    string(STRIP "${command}" command)
    execute_process(COMMAND ${PROGRAM} ${command} --help OUTPUT_VARIABLE text
                    COMMAND_ERROR_IS_FATAL ANY)
    # Shown as written: backslashes escaped, dashes kept minus signs (options are typed), and no
    # line taken for a request.
    string(REPLACE "\\" "\\e" text "${text}")
    string(REPLACE "-" "\\-" text "${text}")
    string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
    file(APPEND ${include} ".SS ${command}\n.nf\n${text}.fi\n")
  endforeach()
endif()

string(REPLACE "|" ";" INCLUDES "${INCLUDES}")
foreach(file IN LISTS INCLUDES)
  list(APPEND including --include=${file})
endforeach()

execute_process(
  COMMAND ${HELP2MAN} --no-info --section=1 --name=${SUMMARY} ${including}
          --output=${page} ${PROGRAM}
  COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${GZIP} -9nf ${page} COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE ${include})
