#!/usr/bin/env bash
# The build accepts a site address only as scheme://host: anything else stops
# the configuration with a message that says what is expected.
set -uo pipefail
check=${1:?usage: $0 PATH_TO_SiteAddress.cmake}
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

echo "$((8 - failures)) passed, $failures failed"
((failures == 0))
