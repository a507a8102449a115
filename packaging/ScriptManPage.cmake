# Makes korvel-script(5), the manual page of the script language of `korvel-cli run`, from the
# Markdown that documents it (its title becomes the page's NAME), compressed as Debian keeps them.
#   cmake -DSOURCE=automation.md -DPANDOC=... -DFILTER=man-tables.lua -DGZIP=... -DVERSION=...
#         -DOUTPUT=korvel-script.5.gz -P ScriptManPage.cmake
cmake_minimum_required(VERSION 3.25)
string(REGEX REPLACE "\\.gz$" "" page ${OUTPUT})

file(READ ${SOURCE} text)
string(REGEX REPLACE "^# [^\n]*\n" "" text "${text}")
# A manual page reader has the other pages, not the README, at hand.
string(REPLACE "(see the README)" "(see **korvel**(1))" text "${text}")
set(text "## NAME

korvel-script - the script language of korvel-cli run

## SYNOPSIS

**korvel-cli run** *SCRIPT* \[**\\--data-dir** *DIR*\]

## DESCRIPTION
${text}
## SEE ALSO

**korvel-cli**(1), **korvel**(1)
")
file(WRITE ${page}.md "${text}")

execute_process(
  COMMAND ${PANDOC} --standalone --from=markdown --to=man --shift-heading-level-by=-1
          --lua-filter=${FILTER} --metadata=title:KORVEL-SCRIPT --metadata=section:5
          "--metadata=footer:korvel ${VERSION}" "--metadata=header:File Formats Manual"
          --output=${page} ${page}.md
  COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE ${page}.md)
execute_process(COMMAND ${GZIP} -9nf ${page} COMMAND_ERROR_IS_FATAL ANY)
