/*
 * Builds the about box as an element tree: paragraphs at the about text size, and a heading,
 * picture and button that are each centred, all in a fixed-width, padded box whose content
 * scrolls. about_layers lays that box as a modal over the current screen. Every centring goes
 * through a row with a filling space on each side.
 */
#include "ui/about_panel.hpp"

#include <filesystem>
#include <system_error>

#include "base/utf8_path.hpp"
#include "ui/screens.hpp"

namespace yarvo {
namespace {

Text paragraph(std::string content) {
    return text(std::move(content), sizes.about_paragraph_text_size);
}

// A row holding spaces fills, so its middle element stands centred.
Row centred(Element element) {
    return row({space(), std::move(element), space()}, {.width = Length::fill()});
}

std::string address_line(std::string_view label, std::string_view address) {
    // The line breaks before and after set each label and its address off by an empty line above
    // and below.
    return "\n " + std::string(label) + std::string(address) + " \n";
}

}  // namespace

Element about_box(std::string picture_path) {
    const std::string site(maker_site_host);
    Column first = column({
        paragraph("Yarvo "
                  "是一款免费的人格测评工具，它是基于荣格的心理类型理论，按照4个维度，划分出16种不"
                  "同的人格类型。主要用于分析先天的人格倾向，通常用于人才招聘，职业规划领域。\n"),
        paragraph("\nYarvo的目的是为了帮助更多的人找到适合自己的领域，希望Yarvo能帮助到您\n"),
    });
    Column second = column({
        paragraph("\n如果您感觉yarvo好用，并且您愿意的话，可以赞赏一下作者鼓励他开发出更多好用又免"
                  "费的软件，谢谢您！祝您万事如意！心想事成！\n"),
        paragraph(address_line("更详细人格测试结果分析请移步：", site + "/article/574.html")),
        paragraph(address_line("软件更新地址：", site + "/article/575.html")),
        paragraph(address_line("意见建议：", feedback_address)),
    });
    // Sends CloseAbout, the same event the modal layer is given in about_layers.
    Button ok = labelled_button("确定", CloseAbout{});

    // The column fills the box's width, so the centred rows span all of it.
    Column panel = column(
        {
            centred(heading("Yarvo 职业性格测试", sizes.about_heading_text_size)),
            std::move(first),
            centred(Container{.child = Image{std::move(picture_path), sizes.about_picture_width}}),
            std::move(second),
            centred(std::move(ok)),
        },
        {.spacing = sizes.about_column_spacing, .width = Length::fill()});
    // A window shorter than the box scrolls the content inside it.
    return Container{
        .child = Scrollable{std::move(panel)},
        .width = Length::fixed(sizes.about_box_width),
        .align_x = Alignment::Center,
        .padding = Padding::all(sizes.about_box_padding),
        .look = ContainerLook::Box,
    };
}

Stack about_layers(Element screen, std::string picture_path) {
    return Stack{{
        std::move(screen),
        controls.modal(about_box(std::move(picture_path)), CloseAbout{},
                       Padding::all(sizes.about_margin)),
    }};
}

std::string about_picture_path() {
    std::error_code error;
    // The error_code overload reports failure instead of throwing, and a failure gives an empty
    // path, which about_box accepts.
    const auto directory = std::filesystem::current_path(error);
    if (error) {
        return {};
    }
    // The separator is a literal '/' appended to the directory's UTF-8 form.
    return utf8_of(directory) + "/image/z.png";
}

}  // namespace yarvo
