#!/bin/sh
# The demo's examination script: passes when /opt can be written.
test -w /opt || { echo "/opt is not writable" >&2; exit 1; }
exit 0
