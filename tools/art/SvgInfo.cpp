/*
 * Picks three optional data attributes out of an SVG's root tag by text search, without parsing
 * the XML. Each is checked by itself, so a bad one falls back to its default while the others
 * still count; with several bad ones, `error` holds the last message.
 */
#include "SvgInfo.h"

#include <fstream>
#include <regex>
#include <sstream>

namespace nl::art {

namespace {
bool attribute(const std::string& tag, const char* name, std::string& value) {
    // The white space required before the name keeps it from matching the tail of a longer
    // attribute name.
    std::regex re(std::string("\\s") + name + "\\s*=\\s*[\"']([^\"']*)[\"']");
    std::smatch m;
    if (!std::regex_search(tag, m, re)) return false;
    value = m[1];
    return true;
}
}  // namespace

SvgInfo SvgInfo::read(const std::string& path, std::string& error) {
    SvgInfo info;
    std::ifstream in(path);
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string text = buffer.str();
    auto start = text.find("<svg");
    if (start == std::string::npos) {
        error = "no <svg> element";
        return info;
    }
    std::string tag = text.substr(start, text.find('>', start) - start);
    std::string v;
    if (attribute(tag, "data-origin", v)) {
        std::istringstream s(v);
        // A failed >> stores 0, so both numbers return to the default, even if the first was read.
        if (!(s >> info.originX >> info.originY)) {
            error = "data-origin must be two numbers, \"x y\"";
            info.originX = info.originY = 0.5f;
        }
    }
    if (attribute(tag, "data-pixels-per-unit", v)) {
        std::istringstream s(v);
        if (!(s >> info.pixelsPerUnit) || info.pixelsPerUnit <= 0) {
            error = "data-pixels-per-unit must be a positive number";
            info.pixelsPerUnit = 100;
        }
    }
    if (attribute(tag, "data-zoom", v)) {
        std::istringstream s(v);
        if (!(s >> info.zoom) || info.zoom <= 0) {
            error = "data-zoom must be a positive number";
            info.zoom = 0;
        }
    }
    return info;
}

}  // namespace nl::art
