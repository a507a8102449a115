# Bash completion for korvel-cli. The commands, their options and the values of --format and of a
# report's LAYOUT are read from korvel-cli's own help texts, so they follow the program installed.

_korvel_cli() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
    local program=${COMP_WORDS[0]} command= operands=0 i
    COMPREPLY=()
    for ((i = 1; i < COMP_CWORD; i++)); do
        case ${COMP_WORDS[i]} in
        --data-dir | --format | --year | --pdf | --text | --amount | --rate | --years | --months | \
            --start | --name | --payment | --extra-monthly | --lump-sum | --refinance) i=$((i + 1)) ;;
        -*) ;;
        *) if [[ -z $command ]]; then command=${COMP_WORDS[i]}; else operands=$((operands + 1)); fi ;;
        esac
    done

    case $prev in
    --data-dir)
        compopt -o filenames 2>/dev/null
        mapfile -t COMPREPLY < <(compgen -d -- "$cur")
        return
        ;;
    --pdf | --text)
        compopt -o filenames 2>/dev/null
        mapfile -t COMPREPLY < <(compgen -f -- "$cur")
        return
        ;;
    --format)
        local formats
        formats=$("$program" "$command" --help 2>/dev/null |
            grep -o -- '--format [a-z|]*' | head -n 1 | cut -d ' ' -f 2 | tr '|' ' ')
        mapfile -t COMPREPLY < <(compgen -W "$formats" -- "$cur")
        return
        ;;
    --year | --amount | --rate | --years | --months | --start | --name | --payment | \
        --extra-monthly | --lump-sum | --refinance)
        return
        ;;
    esac

    if [[ -z $command || ($command == help && $operands -eq 0) ]]; then
        local words
        if [[ $cur == -* && -z $command ]]; then
            words="--data-dir --help --version"
        else
            words=$("$program" --help 2>/dev/null |
                sed -n '/^commands:/,/^$/s/^  \([a-z][a-z-]*\) .*/\1/p')
            [[ -z $command ]] && words+=" help"
        fi
        mapfile -t COMPREPLY < <(compgen -W "$words" -- "$cur")
        return
    fi
    [[ $command == help ]] && return

    if [[ $cur == -* ]]; then
        local options
        options=$("$program" "$command" --help 2>/dev/null | grep -o -- '--[a-z][a-z-]*' | sort -u)
        mapfile -t COMPREPLY < <(compgen -W "$options --help" -- "$cur")
    elif [[ $command == report && $operands -eq 0 ]]; then
        local layouts
        layouts=$("$program" report --help 2>/dev/null |
            sed -n '/^  LAYOUT$/,/^  --/s/^    \([a-z][a-z-]*\) .*/\1/p')
        mapfile -t COMPREPLY < <(compgen -W "$layouts" -- "$cur")
    else
        compopt -o filenames 2>/dev/null
        mapfile -t COMPREPLY < <(compgen -f -- "$cur")
    fi
}
complete -F _korvel_cli korvel-cli
