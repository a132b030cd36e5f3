/*
 * Tests the about panel's element tree. about_box builds a fixed-width box around a scrollable
 * column of five children: a heading row, a column of paragraphs, a picture row, another column of
 * paragraphs and an OK row. about_layers stacks that box in a modal over any screen. Both the OK
 * button and the modal's dismissal send CloseAbout. about_picture_path must follow the current
 * working directory at each call, including a non-ASCII directory and a removed one.
 */
#include "ui/about_panel.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/utf8_path.hpp"
#include "testflow/test_state.hpp"
#include "ui/screens.hpp"

namespace yarvo {
namespace {

// Reads each child as a Text, checks that its size is 14 and keeps its content in order.
std::vector<std::string> paragraphs(const Column& group) {
    std::vector<std::string> texts;
    for (const auto& child : group.children) {
        EXPECT_EQ(child.as<Text>().size, 14);
        texts.push_back(child.as<Text>().content);
    }
    return texts;
}

TEST(AboutPanel, BoxHoldsItsRowsAndTexts) {
    // The picture path is an argument and must reappear unchanged in the Image.
    const auto box = about_box("/somewhere/image/z.png");
    const auto& container = box.as<Container>();
    EXPECT_EQ(container.width, Length::fixed(400));
    EXPECT_EQ(container.padding, Padding::all(10));
    EXPECT_EQ(container.align_x, Alignment::Center);
    EXPECT_EQ(container.look, ContainerLook::Box);

    const auto& panel = container.child->as<Scrollable>().child->as<Column>();
    EXPECT_EQ(panel.layout.spacing, 10);
    ASSERT_EQ(panel.children.size(), 5u);

    // Rows 0, 2 and 4 must fill the panel's width; each holds its content as the middle of three
    // children.
    for (const std::size_t centred : {0u, 2u, 4u}) {
        EXPECT_EQ(panel.children[centred].as<Row>().layout.width, Length::fill()) << centred;
    }
    const auto& heading_row = panel.children[0].as<Row>().children;
    ASSERT_EQ(heading_row.size(), 3u);
    // The middle child is the title heading at size 22.
    EXPECT_EQ(heading_row[1], Element(heading("Yarvo 职业性格测试", 22)));

    EXPECT_EQ(paragraphs(panel.children[1].as<Column>()),
              (std::vector<std::string>{
                  "Yarvo "
                  "是一款免费的人格测评工具，它是基于荣格的心理类型理论，按照4个维度，划分出16种不"
                  "同的人格类型。主要用于分析先天的人格倾向，通常用于人才招聘，职业规划领域。\n",
                  "\nYarvo的目的是为了帮助更多的人找到适合自己的领域，希望Yarvo能帮助到您\n",
              }));

    const auto& picture = panel.children[2].as<Row>().children;
    ASSERT_EQ(picture.size(), 3u);
    // The picture sits in a container as the row's middle child and keeps the path passed to
    // about_box.
    EXPECT_EQ(picture[1].as<Container>().child->as<Image>(),
              (Image{"/somewhere/image/z.png", 100}));

    EXPECT_EQ(paragraphs(panel.children[3].as<Column>()),
              (std::vector<std::string>{
                  "\n如果您感觉yarvo好用，并且您愿意的话，可以赞赏一下作者鼓励他开发出更多好用又免"
                  "费的软件，谢谢您！祝您万事如意！心想事成！\n",
                  "\n 更详细人格测试结果分析请移步：yarvo.example/article/574.html \n",
                  "\n 软件更新地址：yarvo.example/article/575.html \n",
                  "\n 意见建议：feedback@yarvo.example \n",
              }));

    const auto& ok = panel.children[4].as<Row>().children;
    ASSERT_EQ(ok.size(), 3u);
    EXPECT_EQ(ok[1].as<Button>().label.content, "确定");
    EXPECT_EQ(ok[1].as<Button>().look, ButtonLook::Primary);
    // OK sends the same CloseAbout event as the modal's dismissal.
    EXPECT_EQ(ok[1].as<Button>().event, controls.event(CloseAbout{}));
}

TEST(AboutPanel, LayersPutTheBoxInAModalOverTheScreen) {
    const Element screen = text("screen");
    const auto stack = about_layers(screen, "p");
    // Layer 0 is the given screen unchanged and layer 1 is the modal.
    ASSERT_EQ(stack.layers.size(), 2u);
    EXPECT_EQ(stack.layers[0], screen);
    const auto& modal = stack.layers[1].as<Modal>();
    EXPECT_EQ(modal.dismiss, controls.event(CloseAbout{}));
    EXPECT_EQ(modal.margin, Padding::all(20)) << "the box keeps clear of the window's edges";
    // The modal's box equals a fresh about_box with the same path, so the two functions agree.
    EXPECT_EQ(*modal.box, about_box("p"));
}

// Puts the working directory back however the test ends.
struct WorkingDirectory {
    std::filesystem::path start = std::filesystem::current_path();
    ~WorkingDirectory() { std::filesystem::current_path(start); }
};

TEST(AboutPanel, PicturePathFollowsTheWorkingDirectoryAtEachBuild) {
    const WorkingDirectory restore;
    // The expected path is the UTF-8 form of the current directory with "/image/z.png" appended.
    EXPECT_EQ(about_picture_path(), utf8_of(restore.start) + "/image/z.png");

    // A Chinese user name is common, and the installer puts the program under
    // the user's profile.
    const auto elsewhere = std::filesystem::temp_directory_path() /
                           path_of_utf8("yarvo-about-cwd-test 用户 张三/应用");
    // create_directories makes every missing level and does nothing for levels that exist, so
    // reruns reuse the directory.
    std::filesystem::create_directories(elsewhere);
    std::filesystem::current_path(elsewhere);
    // The call comes after the change, so the result must reflect the new directory, not the one
    // at the start.
    const std::string path = about_picture_path();
    EXPECT_EQ(path, utf8_of(std::filesystem::current_path()) + "/image/z.png");
    // The non-ASCII parts of the directory must survive the UTF-8 conversion.
    EXPECT_NE(path.find("yarvo-about-cwd-test 用户 张三"), std::string::npos) << path;
    EXPECT_TRUE(path.ends_with("应用/image/z.png")) << path;
#ifndef _WIN32
    // Only POSIX lets a process's working directory be removed under it.
    std::filesystem::remove(elsewhere);
    // Once the directory is gone, the function is expected to give an empty string rather than a
    // path.
    EXPECT_EQ(about_picture_path(), "") << "a removed working directory has no path";
#endif
}

}  // namespace
}  // namespace yarvo
