#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 lumo maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# A PostgreSQL server of the tests' own, in a temporary folder, reached only
# through a Unix socket in that folder (no TCP port is opened).
#
#   postgres_server.sh start STATE   initdb, start, write STATE
#   postgres_server.sh halt STATE    stop the server, keep its folder
#   postgres_server.sh resume STATE  start the halted server again
#   postgres_server.sh restart STATE halt and resume
#   postgres_server.sh stop STATE    stop it and remove its folder and STATE
#
# STATE is a shell file with the server's socket folder, port and the
# superuser's name and password, readable by its owner only. The server
# refuses to run as root: under root it runs as an unprivileged account
# (nobody, or one made for it), which owns the server's folders alone.
set -euo pipefail

command=${1:?start, halt, resume, restart or stop}
state=$(realpath -m "${2:?state file}")
self=$(readlink -f "${BASH_SOURCE[0]}")
# The server account may not enter the caller's folder.
cd /
port=5432

bindir() {
    local dir
    dir=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
    [[ -x "$dir/initdb" ]] || { echo "no PostgreSQL server installed (Debian package postgresql)" >&2; exit 1; }
    echo "$dir"
}

server_account() {
    if [[ $(id -u) -ne 0 ]]; then
        id -un
        return
    fi
    for account in nobody lumo-postgres; do
        if id -u "$account" >/dev/null 2>&1; then
            echo "$account"
            return
        fi
    done
    useradd --system --no-create-home --shell /usr/sbin/nologin lumo-postgres
    echo lumo-postgres
}

as_server() {
    if [[ $(id -u) -eq 0 ]]; then
        setpriv --reuid="$account" --regid="$(id -g "$account")" --clear-groups -- "$@"
    else
        "$@"
    fi
}

pg_ctl_start() {
    as_server "$bin/pg_ctl" -D "$base/data" -l "$base/log/server.log" -w -t 60 \
        -o "-c listen_addresses='' -c unix_socket_directories='$base/socket' -p $port -c fsync=off" \
        start >/dev/null
}

case "$command" in
    start)
        # A server an earlier run left behind goes first.
        [[ -f "$state" ]] && "$self" stop "$state"
        bin=$(bindir)
        account=$(server_account)
        base=$(mktemp -d "${TMPDIR:-/tmp}/lumo-postgres.XXXXXX")
        # A server that did not come up leaves nothing behind but its log.
        trap 'status=$?; if [[ $status -ne 0 ]]; then cat "$base/log/server.log" >&2 2>/dev/null; rm -rf "$base"; fi' EXIT
        # The account may pass through, but only it can read its folders.
        chmod 0711 "$base"
        mkdir "$base/data" "$base/socket" "$base/log"
        chown "$account" "$base/data" "$base/socket" "$base/log" 2>/dev/null || true
        chmod 0700 "$base/data"
        chmod 0755 "$base/socket"
        password=$(head -c 18 /dev/urandom | base64 | tr -d '/+=')
        printf '%s\n' "$password" > "$base/superuser-password"
        chown "$account" "$base/superuser-password" 2>/dev/null || true
        chmod 0600 "$base/superuser-password"
        as_server "$bin/initdb" -D "$base/data" -U postgres --pwfile="$base/superuser-password" \
            --auth-local=scram-sha-256 --auth-host=reject -E UTF8 --locale=C.UTF-8 >/dev/null
        rm -f "$base/superuser-password"
        pg_ctl_start
        umask 077
        cat > "$state" <<STATE
LUMO_PG_BASE='$base'
LUMO_PG_BIN='$bin'
LUMO_PG_ACCOUNT='$account'
LUMO_PG_SOCKET='$base/socket'
LUMO_PG_PORT='$port'
LUMO_PG_SUPERUSER='postgres'
LUMO_PG_SUPERPASSWORD='$password'
STATE
        ;;
    halt | resume | restart | stop)
        [[ -f "$state" ]] || { [[ $command == stop ]] && exit 0; echo "no server: $state" >&2; exit 1; }
        # shellcheck source=/dev/null
        source "$state"
        base=$LUMO_PG_BASE bin=$LUMO_PG_BIN account=$LUMO_PG_ACCOUNT
        if [[ $command != resume ]]; then
            as_server "$bin/pg_ctl" -D "$base/data" -m fast -w -t 60 stop >/dev/null || true
        fi
        case "$command" in
            resume | restart) pg_ctl_start ;;
            stop) rm -rf "$base" "$state" ;;
        esac
        ;;
    *)
        echo "unknown command: $command" >&2
        exit 1
        ;;
esac
