# Extracts the fenced C++ blocks of Markdown files into sources a build can
# compile, and the ```c and ```python blocks as programs of those languages
# (kinds c-program and python), and writes one manifest line for each:
#
#   KIND|WORDS|FILE|LINE|SOURCE|EXPECTED
#
# KIND is program (a block holding `int main`), fragment, nocompile, or
# unmarked (neither a program nor marked); WORDS are the words after `cpp`
# in the fence, joined by commas; FILE and LINE say where the block starts;
# SOURCE is the generated source; EXPECTED the file holding the ```text block
# that follows a program (the next fenced block after it, with no heading
# between them). SOURCE and EXPECTED are names inside the directory out; an
# empty WORDS or EXPECTED is written as "-".
#
# Variables: out, the directory to write into; headers, the installed headers
# a fragment is compiled after, separated by spaces.
#
# The sources begin with #line, so that a compiler's message names the line
# of the Markdown file.

function fence_indent(line) {
    match(line, /^ */)
    return RLENGTH
}

function strip_indent(line, indent,    n) {
    n = fence_indent(line)
    if (n > indent) n = indent
    return substr(line, n + 1)
}

function is_fence(line) {
    return line ~ /^ *```/
}

function info_of(line) {
    sub(/^ *```/, "", line)
    sub(/[ \t\r]+$/, "", line)
    return line
}

function file_stem(path,    stem) {
    stem = path
    sub(/^.*\//, "", stem)
    sub(/\.md$/, "", stem)
    gsub(/[^A-Za-z0-9_]/, "_", stem)
    return stem
}

# A ```c or ```python block: a whole program, written as it is (a C source
# after a #line, so that a compiler's message names the Markdown file).
function finish_program(kind, extension,    source, stem) {
    stem = file_stem(FILENAME) "_" block_line
    source = out "/" stem extension
    if (kind == "c-program") {
        printf "#line %d \"%s\"\n%s", block_line + 1, FILENAME, block_text > source
    } else {
        printf "%s", block_text > source
    }
    close(source)
    pending_stem = stem
    pending_index = manifest_count
    manifest_kind[manifest_count] = kind
    manifest_rest[manifest_count] = "-|" FILENAME "|" block_line "|" stem extension
    manifest_expected[manifest_count] = ""
    ++manifest_count
}

function finish_block(    kind, source, i, n, names, words, stem) {
    n = split(block_info, names, /[ \t]+/)
    words = ""
    kind = ""
    for (i = 2; i <= n; ++i) {
        if (names[i] == "fragment" || names[i] == "nocompile") kind = names[i]
        words = words (words == "" ? "" : ",") names[i]
    }
    if (kind == "") kind = block_text ~ /int[ \t]+main[ \t]*\(/ ? "program" : "unmarked"

    stem = file_stem(FILENAME) "_" block_line
    source = out "/" stem ".cpp"
    if (kind == "program" || (kind == "nocompile" && block_text ~ /int[ \t]+main[ \t]*\(/)) {
        printf "#line %d \"%s\"\n%s", block_line + 1, FILENAME, block_text > source
    } else {
        n = split(headers, names, / +/)
        for (i = 1; i <= n; ++i) {
            if (names[i] != "") printf "#include <%s>\n", names[i] > source
        }
        printf "using namespace intfloat::literals;\n" > source
        printf "void intfloat_docs_fragment_%s();\n", stem > source
        printf "void intfloat_docs_fragment_%s() {\n", stem > source
        printf "#line %d \"%s\"\n%s}\n", block_line + 1, FILENAME, block_text > source
    }
    close(source)

    if (kind == "program") {
        pending_stem = stem
        pending_index = manifest_count
    }
    manifest_kind[manifest_count] = kind
    manifest_rest[manifest_count] = (words == "" ? "-" : words) "|" FILENAME "|" block_line "|" stem ".cpp"
    manifest_expected[manifest_count] = ""
    ++manifest_count
}

BEGIN {
    manifest_count = 0  # a number, so that the first entry is entry 0
}

FNR == 1 {
    in_block = 0
    pending_stem = ""
}

{
    line = $0
    sub(/\r$/, "", line)
}

in_block {
    if (is_fence(line) && info_of(line) == "") {
        in_block = 0
        if (block_kind == "cpp") {
            finish_block()
        } else if (block_kind == "c") {
            finish_program("c-program", ".c")
        } else if (block_kind == "python") {
            finish_program("python", ".py")
        } else if (block_kind == "text") {
            close(block_file)
        }
        next
    }
    if (block_kind == "cpp" || block_kind == "c" || block_kind == "python") {
        block_text = block_text strip_indent(line, block_indent) "\n"
    } else if (block_kind == "text") {
        printf "%s\n", strip_indent(line, block_indent) > block_file
    }
    next
}

# A heading ends the text a program's output may be found in.
/^#/ {
    pending_stem = ""
    next
}

is_fence(line) {
    in_block = 1
    block_indent = fence_indent(line)
    block_info = info_of(line)
    block_line = FNR
    block_kind = "other"
    if (block_info ~ /^cpp([ \t]|$)/) {
        block_kind = "cpp"
        block_text = ""
    } else if (block_info == "c" || block_info == "python") {
        block_kind = block_info
        block_text = ""
    } else if (pending_stem != "" && block_info == "text") {
        block_kind = "text"
        block_file = out "/" pending_stem ".expected"
        printf "" > block_file
        manifest_expected[pending_index] = pending_stem ".expected"
    }
    pending_stem = ""
    next
}

END {
    for (i = 0; i < manifest_count; ++i) {
        expected = manifest_expected[i] == "" ? "-" : manifest_expected[i]
        printf "%s|%s|%s\n", manifest_kind[i], manifest_rest[i], expected
    }
}
