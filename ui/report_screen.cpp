#include "ui/report_screen.hpp"

#include "ui/screens.hpp"

namespace yarvo {

Column report_content(const Report& report) {
    Column content = title_column(report.type_titles_text);
    content.children.push_back(text(report.temperament_text));
    content.children.push_back(text(report.profile_text));
    return content;
}

}  // namespace yarvo
