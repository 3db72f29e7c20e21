// The line reader the level generator's text formats share: words one blank apart, quoted texts
// as one word, comments, and the "file:line: what" message that stops a reading.
#pragma once

#include <string>
#include <vector>

class gensource
{
public:
    gensource(const std::string& path, const std::string& text);

    std::string path;
    std::vector<std::string> lines;
    // The line being read, from 0; lines.size() once past the end.
    int at = 0;

    // The next line that holds words (comments and blank lines skipped), split into words; false
    // at the end of the text.
    bool next(std::vector<std::string>& words);
    // The next line as it stands, for the rows of a grid; false at the end.
    bool raw(std::string& out);
    // "path:line: what" for the line last read.
    std::string fail(const std::string& what) const;
    // What is wrong with a line whose first word no reader knows.
    static std::string unknown(const std::vector<std::string>& words);

    // Splits a line into words; a quoted text is one word without its quotes. False when a quote
    // is not closed.
    static bool split(const std::string& line, std::vector<std::string>& words);
    // A whole number in [low, high].
    static bool number(const std::string& word, int low, int high, int& out);
    // "A,B" or "AxB" (by the separator) of whole numbers in [low, high].
    static bool pair(const std::string& word, char separator, int low, int high, int& a, int& b);
    // The same with A in [low, higha] and B in [low, highb]: a cell of a grid that is not square.
    static bool pair(const std::string& word, char separator, int low, int higha, int highb, int& a,
                     int& b);
};
