#include "ui/report_screen.hpp"

#include "ui/screens.hpp"

namespace yarvo {

Column report_content(const Report& report) {
    // The result is worth keeping: the texts can be selected and copied, and
    // the report copied whole or saved (report_commands).
    Column content = title_column(report.type_titles_text);
    std::get<Text>(content.children.front().kind).selectable = true;
    content.children.push_back(selectable_text(report.temperament_text));
    content.children.push_back(selectable_text(report.profile_text));
    return content;
}

std::vector<Command> report_commands() {
    return {
        controls.command("复制整份报告", CopyReport{}),
        controls.command("保存报告…", SaveReport{}, "Ctrl+S"),
    };
}

}  // namespace yarvo
