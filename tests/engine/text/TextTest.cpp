/*
 * Checks how markup becomes letters, which font face supplies each glyph, and how labels fit their
 * rectangles. Labels are measured right after `SetText`, with no frame run in between.
 */
#include "engine/text/TextLayout.h"
#include "engine/ui/UiTest.h"

namespace engine {
namespace {

using TextTest = UiTest;

TEST_F(TextTest, BrokenMarkupAndBytesStillReadSensibly) {
  // Unfinished or unknown colour tags stay as text, valid sprites add nothing, and each
  // undecodable byte becomes one U+FFFD.
  const std::pair<std::string, std::string> cases[] = {
      {"CP <color=yellow>12", "CP 12"},
      {"a</color></s><br><b>b</b>", "a\nb"},
      {"1 < 2 <s>x", "1 < 2 x"},
      {"<color=nothing>a<color=#12", "<color=nothing>a<color=#12"},
      {"<sprite=0><sprite=icon_gold>5", "5"},
      {"<sprite=7><sprite=-1><sprite=../theme>", "\uFFFD\uFFFD\uFFFD"},
      {"é\xFF\xE6\x97", "é\uFFFD\uFFFD\uFFFD"},
      {"\xC0\x80", "\uFFFD\uFFFD"},
  };
  // The list holds one sprite, so index 0 is valid while 7 and -1 are not.
  Show("Label: {label: {sprites: [icon_heart]}}");
  for (const auto& [text, plain] : cases) {
    Part<Label>("Label").SetText(text);
    EXPECT_EQ(Part<Label>("Label").PlainText(), plain);
  }
}

TEST_F(TextTest, ColoursNestAndRunToTheEndWhenLeftOpen) {
  const auto letters = ReadMarkup("a<color=#ff0000>b<color=#0000ff>c</color>d", {});
  ASSERT_EQ(letters.size(), 4u);
  EXPECT_FALSE(letters[0].color);
  EXPECT_EQ(letters[2].color, (Color{0, 0, 1, 1}));
  // Closing blue returns to the red around it, not to no colour.
  EXPECT_EQ(letters[3].color, (Color{1, 0, 0, 1}));
}

TEST_F(TextTest, ACharacterThatTheFontLacksComesFromAFallbackOrShowsAsMissing) {
  const int face = Fonts::FaceOfWeight("black");
  const TextLayout layout(ReadPlain("A\u0416\U0010FFFD"), face);
  EXPECT_EQ(layout.pieces[0].glyph.face, face);
  EXPECT_NE(layout.pieces[1].glyph.face, face);
  // Index 0 is a font's glyph for a missing character, so the fallback really has this one.
  EXPECT_NE(layout.pieces[1].glyph.index, 0u);
  EXPECT_FALSE(Fonts::Rasterise(layout.pieces[2].glyph, 32).picture.pixels.empty());
}

TEST_F(TextTest, ALabelIsMeasuredAtOnceAndShrinksOrWrapsToItsRectangle) {
  Show("Line: {rect: [200, 50], label: Go}, Block: {rect: [200, 0], label: {wrap: true}}");
  auto& line = Part<Label>("Line");
  EXPECT_EQ(line.FontSize(), 36);
  line.SetText("Upgrade the tower");
  EXPECT_GT(line.PreferredWidth(), 300);
  // Shrunk from over 300 to fit 200, but no further than needed.
  EXPECT_THAT(line.TextBounds().Width(), ::testing::AllOf(::testing::Le(200.1f), ::testing::Gt(185)));

  auto& block = Part<Label>("Block");
  block.SetText("Upgrade the tower");
  // Two lines: 36 for the first and one line pitch for the second.
  EXPECT_FLOAT_EQ(block.PreferredHeight(), 36 * (1 + TextLayout::LINE_PITCH));
}

}  // namespace
}  // namespace engine
