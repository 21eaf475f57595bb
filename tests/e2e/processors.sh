# Shared by the sound-server tests: the processors this shell may run on,
# one a line, in order.
allowed_processors() {
    taskset -pc $$ | sed 's/.*: //' | tr ',' '\n' |
        awk -F- '{ for (c = $1; c <= ($2 == "" ? $1 : $2); c++) print c }'
}
