#include "ui/report_screen.hpp"

#include "ui/screens.hpp"

namespace yarvo {

Column report_content(const Report& report) {
    // The result is worth keeping, and the program writes no files: the
    // texts can be selected and copied.
    Column content = title_column(report.type_titles_text);
    std::get<Text>(content.children.front().kind).selectable = true;
    content.children.push_back(selectable_text(report.temperament_text));
    content.children.push_back(selectable_text(report.profile_text));
    return content;
}

}  // namespace yarvo
