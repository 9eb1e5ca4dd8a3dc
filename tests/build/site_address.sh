#!/usr/bin/env bash
# The build accepts a site address only as scheme://host: anything else stops
# the configuration with a message that says what is expected, the
# configuration of the whole project included.
set -uo pipefail
check=${1:?usage: $0 PATH_TO_SiteAddress.cmake}
project=$(cd "$(dirname "$check")/.." && pwd)
failures=0

expect() {
    local verdict=$1 address=$2 output status
    output=$(cmake -DHX_SITE_ADDRESS="$address" -P "$check" 2>&1)
    status=$?
    if [[ $verdict == accepted && $status -ne 0 ]]; then
        echo "FAIL: '$address' was refused: $output"; failures=$((failures + 1))
    elif [[ $verdict == refused ]]; then
        if [[ $status -eq 0 ]]; then
            echo "FAIL: '$address' was accepted"; failures=$((failures + 1))
        elif [[ $output != *"scheme://host"* ]]; then
            echo "FAIL: '$address': the message does not say what is expected: $output"; failures=$((failures + 1))
        fi
    fi
}

expect accepted "https://www.halvexa.example"
expect accepted "http://localhost:8080"
expect refused "www.example.org"
expect refused "https://www.example.org/"
expect refused "https://www.example.org/forum"
expect refused "https://"
expect refused "https://www.example.org?x=1"
expect refused ""

# The project itself stops at a bad address, before generating anything.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
if output=$(cmake -S "$project" -B "$scratch" -G Ninja -DHX_SITE_ADDRESS=https://www.example.org/forum 2>&1); then
    echo "FAIL: the project configured with a bad site address"; failures=$((failures + 1))
elif [[ $output != *"scheme://host"* || -e $scratch/build.ninja ]]; then
    echo "FAIL: the project's configuration did not stop on the address: $output"; failures=$((failures + 1))
fi

echo "$((9 - failures)) passed, $failures failed"
((failures == 0))
