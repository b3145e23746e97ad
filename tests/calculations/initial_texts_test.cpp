// The initial texts of the windows' fields, as their designs set them, are
// the texts the calculations take as their defaults (linesweep uses them for
// every option left out). The designs are read as plain XML, without Qt.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "calculations/circular_sweep.h"
#include "calculations/line_sweeps.h"
#include "zorbaks/column_fields.h"

namespace {

std::string ReadDesign(const std::string& relativePath) {
    std::ifstream in(std::string(TRANSLINE_SOURCE_DIR) + "/" + relativePath);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Unescape(std::string text) {
    const std::pair<std::string, std::string> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& [entity, character] : entities)
        for (std::size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
            text.replace(at, entity.size(), character);
    return text;
}

// The text of the line edit `name` as the design sets it: empty when the
// design sets none, nullopt when the design has no such field.
std::optional<std::string> EditText(const std::string& design, const std::string& name) {
    const std::size_t start = design.find("<widget class=\"QLineEdit\" name=\"" + name + "\"");
    if (start == std::string::npos) return std::nullopt;
    const std::string widget = design.substr(start, design.find("</widget>", start) - start);
    const std::size_t property = widget.find("<property name=\"text\">");
    if (property == std::string::npos) return "";
    const std::size_t open = widget.find("<string", property);
    const std::size_t textStart = widget.find('>', open) + 1;
    if (widget[textStart - 2] == '/') return "";  // <string/>
    return Unescape(widget.substr(textStart, widget.find("</string>", textStart) - textStart));
}

// The window reads each column through its table of fields: each edit the
// table names starts with the calculation's default for its field.
TEST(InitialTexts, ZorbaksColumnsStartWithTheCalculationDefaults) {
    const std::string design = ReadDesign("zorbaks/form1.ui");
    ASSERT_FALSE(design.empty());
    const calculations::LineFields coaxialDefaults = calculations::CoaxialDefaults();
    const calculations::LineFields rectangularDefaults = calculations::RectangularDefaults();
    for (const zorbaks::ColumnField& edit : zorbaks::kCoaxialFields)
        EXPECT_EQ(EditText(design, edit.edit), coaxialDefaults.*edit.field) << edit.edit;
    for (const zorbaks::ColumnField& edit : zorbaks::kRectangularFields)
        EXPECT_EQ(EditText(design, edit.edit), rectangularDefaults.*edit.field) << edit.edit;
}

TEST(InitialTexts, MirtalStartsWithTheCalculationDefaults) {
    const std::string design = ReadDesign("mirtal/form1.ui");
    ASSERT_FALSE(design.empty());
    const calculations::CircularFields defaults = calculations::CircularDefaults();
    const struct {
        const char* name;
        std::string calculations::CircularFields::*field;
    } edits[] = {{"Edit1", &calculations::CircularFields::length},
                 {"Edit5", &calculations::CircularFields::amplitude},
                 {"Edit2", &calculations::CircularFields::radius},
                 {"Edit3", &calculations::CircularFields::lambdaMax},
                 {"Edit4", &calculations::CircularFields::lambdaMin}};
    for (const auto& edit : edits) EXPECT_EQ(EditText(design, edit.name), defaults.*edit.field) << edit.name;
}

}  // namespace
