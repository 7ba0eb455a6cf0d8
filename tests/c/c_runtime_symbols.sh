#!/bin/sh
# The objects that a C program takes from libintfloat.a, those that define
# the C forms and every member that these need in turn, leave undefined no
# symbol of the C++ runtime or of libstdc++: no mangled name (std::, operator
# new), no __cxa_ or __gxx_ function and no unwinder. A C program links them
# with the C driver alone.
#   usage: c_runtime_symbols.sh NM LIBRARY
set -eu
nm=$1
library=$2
"$nm" "$library" | awk '
    /^$/ { next }
    /:$/ { member = substr($0, 1, length($0) - 1); next }
    NF == 2 && $1 == "U" { undefined[member, $2] = 1; needs[member] = needs[member] " " $2; next }
    NF == 3 && $2 ~ /^[A-TV-Z]$/ { defined_in[$3] = member
        if ($2 == "T" && $3 ~ /^intfloat_/ && $3 !~ /^_Z/) taken[member] = 1 }
    END {
        c_members = 0
        for (m in taken) ++c_members
        if (c_members == 0) { print "FAILED: no member defines a C form"; exit 1 }
        # Every member that a taken one needs is taken too.
        do {
            added = 0
            for (m in taken) {
                n = split(needs[m], names, " ")
                for (i = 1; i <= n; ++i) {
                    d = defined_in[names[i]]
                    if (d != "" && !(d in taken)) { taken[d] = 1; added = 1 }
                }
            }
        } while (added)
        failed = 0
        for (m in taken) {
            n = split(needs[m], names, " ")
            for (i = 1; i <= n; ++i) {
                s = names[i]
                if ((s in defined_in) && (defined_in[s] in taken)) continue
                if (s ~ /^_Z/ || s ~ /^__cxa_/ || s ~ /^__gxx_/ || s ~ /^_Unwind_/) {
                    print "FAILED: " m " needs " s " of the C++ runtime"
                    failed = 1
                } else {
                    outside[s] = 1
                }
            }
        }
        list = ""
        for (m in taken) list = list " " m
        others = ""
        for (s in outside) others = others " " s
        print "members a C program takes:" list
        print "what they need outside them:" (others == "" ? " nothing" : others)
        exit failed
    }'
