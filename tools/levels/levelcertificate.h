// The certificate of a player level's proof (content/playerlevels/proofs/level_NN.proof): the
// hash of the document's bytes it was proved on, then what the proof found, one line each. A
// certificate whose hash is not the document's own is stale.
#pragma once

#include <optional>
#include <string>
#include <vector>

class levelcertificate
{
public:
    // The format written: version 2 gives every fact a witness. Version 1, without them, is
    // still read, for its document's hash.
    static constexpr int VERSION = 2;
    int version = VERSION;

    // The document's hash, 16 lower-case hex digits.
    std::string document;
    // What the proof found, in the order it wrote it: no comment or blank line.
    std::vector<std::string> lines;

    // FNV-1a, 64 bits, over the bytes as they are, in 16 lower-case hex digits.
    static std::string documenthash(const std::string& bytes);
    // The hash of a file's bytes; an error text when it cannot be read.
    static std::optional<std::string> hashfile(const std::string& path, std::string& hash);

    // The certificate's text: its heading comment, "version 2", "document HASH", the lines.
    std::string text() const;
    std::optional<std::string> write(const std::string& path) const;

    // "file:line: what" at the first fault: no "version 1" or "version 2" before anything else,
    // a document line that is missing, repeated or not 16 hex digits.
    static std::optional<std::string> parse(const std::string& text, const std::string& path,
                                            levelcertificate& out);
    static std::optional<std::string> read(const std::string& path, levelcertificate& out);
};
