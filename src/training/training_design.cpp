// The design of the training window: every control with its design properties, in design
// order. Among the windowed controls of one container the earlier lies on top; labels,
// lines and shapes are painted beneath them, again the earlier on top.

#include <array>
#include <cstdio>
#include <optional>
#include <string>

#include "training/training_window.h"

namespace training {

using toolkit::Color;
using toolkit::Control;
using toolkit::ControlKind;
using toolkit::Font;
using toolkit::Text;
using toolkit::TextView;

namespace {

// Typeface names that are handed to typeface; GOTHIC is the face of the local font named fixed in
// addQuestionFrame, which serves the sample, hint and mistake lines.
constexpr TextView PGOTHIC = u"ＭＳ Ｐゴシック";
constexpr TextView PMINCHO = u"ＭＳ Ｐ明朝";
constexpr TextView GOTHIC = u"ＭＳ ゴシック";
constexpr TextView MINCHO = u"ＭＳ 明朝";

// Builds a font value from a face, a point size and a bold flag; every font of this design passes
// through here, with sizes from 9.75 (the SECRET key) to 18 (the start page dialogue).
Font typeface(TextView face, float size, bool bold) { return Font{Text(face), size, bold}; }

// Common base of every builder: designControl sets kind, name and rectangle, and the container
// name ties the control to its parent, with an empty name putting it at window level like the page
// pictures. Tab stops start off, so only the buttons and the answer box, which turn them back on,
// take part in the tab order.
Control make(ControlKind kind, std::string name, std::string container, float left, float top,
             float width, float height) {
  Control c = toolkit::designControl(kind, std::move(name), left, top, width, height);
  c.container = std::move(container);
  c.tabStop = false;
  return c;
}

// Shared filler for frames and pictures: caption, optional font and fore colour, and a back colour
// that is always given, unlike label, where the back colour may be absent.
Control panel(ControlKind kind, std::string name, std::string container, TextView caption,
              std::optional<Font> f, std::optional<Color> fore, Color back, float left,
              float top, float width, float height) {
  Control c = make(kind, std::move(name), std::move(container), left, top, width, height);
  c.text = Text(caption);
  c.font = std::move(f);
  c.foreColor = fore;
  c.backColor = back;
  return c;
}

// A frame always carries a caption font and a fore colour; otherwise it is a panel of kind Frame.
Control frame(std::string name, std::string container, TextView caption, Font f, Color fore,
              Color back, float left, float top, float width, float height) {
  return panel(ControlKind::Frame, std::move(name), std::move(container), caption, std::move(f),
               fore, back, left, top, width, height);
}

// A picture box has no caption, font or fore colour; only its back colour and rectangle matter,
// and it serves as the container of a page, a board or a row.
Control picture(std::string name, std::string container, Color back, float left, float top,
                float width, float height) {
  return panel(ControlKind::PictureBox, std::move(name), std::move(container), u"", std::nullopt,
               std::nullopt, back, left, top, width, height);
}

// A label; no fore colour means the platform's text colour, no back colour a transparent one.
Control label(std::string name, std::string container, TextView caption, Font f,
              std::optional<Color> fore, std::optional<Color> back, float left, float top,
              float width, float height) {
  Control c = make(ControlKind::Label, std::move(name), std::move(container), left, top, width,
                   height);
  c.text = Text(caption);
  c.font = std::move(f);
  c.foreColor = fore;
  c.backColor = back;
  // Opacity follows whether a back colour was given: the dialogue lines pass none and stay
  // transparent over the page picture, while the result cells pass white and paint it.
  c.opaque = back.has_value();
  return c;
}

Control line(std::string name, std::string container, float x1, float y1, float x2, float y2,
             int width, Color color) {
  // A line's rectangle is left at zero; its geometry is the end points x1,y1 to x2,y2 in the
  // container's coordinates, with width and colour kept as border properties and borderStyle 1,
  // the same value shape uses.
  Control c = make(ControlKind::Line, std::move(name), std::move(container), 0, 0, 0, 0);
  c.x1 = x1;
  c.y1 = y1;
  c.x2 = x2;
  c.y2 = y2;
  c.borderWidth = width;
  c.borderColor = color;
  c.borderStyle = 1;
  return c;
}

// The outline goes to the border properties and the fill may be absent; the rounded rectangles
// built here surround the start heading and the course titles.
Control shape(std::string name, std::string container, toolkit::ShapeKind kind, Color outline,
              int outlineWidth, std::optional<Color> fill, float left, float top, float width,
              float height) {
  Control c = make(ControlKind::Shape, std::move(name), std::move(container), left, top, width,
                   height);
  c.shape = kind;
  c.borderStyle = 1;
  c.borderColor = outline;
  c.borderWidth = outlineWidth;
  c.fillColor = fill;
  c.opaque = false;
  return c;
}

// Every function-key button lives in FramFactionKey at top 560 and height 500 with one shared back
// colour; only caption, font size, left, width and tab index differ, and tabStop is set again
// because make clears it.
Control button(std::string name, TextView caption, float size, float left, float width,
               int tabIndex) {
  Control c = make(ControlKind::CommandButton, std::move(name), "FramFactionKey", left, 560,
                   width, 500);
  c.text = Text(caption);
  c.font = typeface(PGOTHIC, size, false);
  c.backColor = 0xDBEDC5;
  c.tabIndex = tabIndex;
  c.tabStop = true;
  return c;
}

// Appends each of the count views followed by CR LF, so the result also ends with a line break and
// a count of 0 gives an empty text; for example "a" and "b" give a, CR LF, b, CR LF.
Text joinLines(const TextView* first, std::size_t count) {
  Text out;
  for (std::size_t i = 0; i < count; ++i) {
    out += first[i];
    out += u"\r\n";
  }
  return out;
}

// --- Texts of the pages ---

constexpr TextView kStartHeading = u" ポコ吉君とポコ美ちゃん より";
// The dialogue of ポコ吉 and ポコ美, lines 01 ... 11.
constexpr std::array<TextView, 11> kDialogue = {
    u" ポコ吉君　　　『このソフトは、英単語を短時間に能率よく楽しく記憶",
    u"                      するためのソフトです』",
    u" ポコ美ちゃん 『私でも使えるかしら？』",
    u" ポコ吉君　　　『もちろん。ポコ美ちゃんでも簡単に利用できるよ』",
    u" ポコ美ちゃん 『あら、本当？』",
    u" ポコ吉君　　　『でも、ファンクションキーが分からないと駄目だよ』",
    u" ポコ美ちゃん 『ファンクション キーって？』",
    u" ポコ吉君　　　『キー・ボードの１番上にある キーのことだよ』",
    u" ポコ美ちゃん 『ファンクション キーって、Ｆ１ とか Ｆ２ のことね』",
    u" ポコ吉君　　　『ファンクション キーの Ｆ１を押すと、",
    u"                      このソフトの特徴と使用方法がわかるよ』",
};

// Joined by joinLines into the single label Lab_Start1_MENU_01 of the explanation page; the blank
// and space-only entries give empty lines, and the final empty entry adds one more line break.
constexpr std::array<TextView, 21> kExplanationLines = {
    u"  ",
    u"   英語をマスターするには、どうしても英単語や英熟語をしっかりと記憶し",
    u"なければなりません。このソフトは英単語や英熟語を短時間に能率よく楽",
    u"しく記憶するための画期的なトレーニングソフトです。",
    u"　英単語や英熟語をノートや紙に鉛筆などの筆記用具で書きながら勉強",
    u"するよりも、タイピングをしながら覚えるほうが、正確に面白く効率的に、",
    u"学習することが可能です。",
    u"　トレーニングソフトには大変おびただしい種類の問題を準備しました。",
    u"　　　　　　　　　",
    u"　このトレーニングソフトは、問題として提示された日本語に最も相応しい",
    u"英単語をキーボートから入力していただくものです。答えの英単語を入力",
    u"し終えたら、必ずリターンキー（Ｅｎｔｅｒ）を押してください。",
    u"　問題を提示された瞬間からリターンキー（Ｅｎｔｅｒ）が押されるまでの時間",
    u"をパソコンで計測いたします。その計測秒数によって、個々の単語に対す",
    u"る習熟度を判別し、利用者が完璧にご自分のものにするまで、何度でも",
    u"反復練習を強要するつもりです。",
    u"　尚、このソフトをご利用される皆さんが、ご自分の能力や学力に応じて、",
    u"最適なシステムで勉学できるようにいろいろなコースが用意されています。",
    u"　（『コース』の説明に関しては、後ろのページをご覧くたさい。）",
    u"　",
    u"",
};

// Text of the course menu label; its F2 to F7 lines pair with the captions that setCourseMenuKeys
// puts on those buttons.
constexpr std::array<TextView, 15> kCourseMenuLines = {
    u"          ファンクション キーの説明",
    u" ",
    u" Ｆ２ 産卵期 ・・・【このタスクを初めてする人】",
    u" Ｆ３ ふ化時 ・・・【このタスクに全く自信ない人】",
    u" Ｆ４ 雛誕生 ・・・【このタスクはほぼ解かる人】　　",
    u" Ｆ５ 幼鳥期 ・・・【このタスクを90％解かる人】",
    u" Ｆ６ 成鳥期 ・・・【このタスクをほぼ完璧な人】",
    u" Ｆ７ 旅立ち ・・・【間違えた単語だけをテスト】",
    u"",
    u"",
    u"  上記より、自分に適するコースを選択しなさい。",
    u"",
    u"",
    u"コースが決まったら、ファンクション キーを押してください。",
    u"",
};

// The text of a course page; only the count of questions per block differs.
Text coursePageText(TextView count) {
  // The twelve lines before the sentence that names the count; after joinLines the last empty
  // entry leaves a blank line before that sentence.
  const std::array<TextView, 12> head = {
      u"　　　　　このソフトを、初めて使用される方は必ずお読みください。",
      u"",
      u"  先ほど、ポコ吉君に「漢字で『さゆう』という字を書けるか」と尋ねてみた。",
      u"ポコ吉君は、即座に「うん。簡単さ」と自信ありげに答えた。それで、私は",
      u"「紙に『さゆう』と書いてみろ」と命じた。しかし、ポコ吉君は最初の返事と",
      u"は裏腹に『左右』という漢字が瞬時に書けず、５分も経った後にようやく",
      u"書き上げた。",
      u"",
      u"　パソコンの画面に『不平を言う』という英単語を書きなさいと言われたら、",
      u"あなたは何秒で入力することができますか。正確に入力できたとしても",
      u"２０秒も時間が要るようでは、ポコ吉君の『左右』の話と同じです。",
      u"",
  };
  const std::array<TextView, 4> tail = {
      u"問題に要した時間を表示します。",
      u"　英単語は、可能な限り速く入力してください。",
      u"　一文字も誤りなく正確に迅速に入力することが連続３回できた場合には、",
      u"パソコンは『合格』とし、その単語を問題の中から除外します。",
  };
  // The count sentence is built by hand rather than through joinLines, so the count lands
  // mid-line, and its own CR LF starts the tail on a new line; with count ５ the sentence reads
  // …問題を５題答えるごとに、各 before the tail.
  Text out = joinLines(head.data(), head.size());
  out += u"　このコースでは、パソコンから出題される問題を";
  out += count;
  out += u"題答えるごとに、各\r\n";
  out += joinLines(tail.data(), tail.size());
  return out;
}

// One entry per course page, naming what addCoursePages builds from it: Pic_Course_<number>, its
// inner picture Pic_Course_<number>_01, the label Lab_Course_<number>, and the title shape and
// label under the given names.
struct CoursePage {
  const char* number;   // "02" ... "07"
  const char* shape;    // the title's shape
  const char* title;    // the title label
  TextView titleText;
  TextView count;
};

// Course pages in stacking order, course 7 in front.
constexpr std::array<CoursePage, 6> kCoursePages = {{
    {"07", "Shape1", "Label2", u"旅立つ", u"３０"},
    {"06", "Shape_SEICYOU", "Lab__SEICYOU", u"成鳥期", u"３０"},
    {"05", "Shape_YOUCYOU", "Lab__YOUCYOU", u"幼鳥期", u"３０"},
    {"04", "Shape_HINATAN", "Lab__HINATAN", u"雛誕生", u"２０"},
    {"03", "Shape_FUKAKI", "Lab__FUKAKI", u"ふ化期", u"１０"},
    {"02", "Shape_SANRANKI", "Lab__SANRANKI", u"産卵期", u"５"},
}};

// The result board: outer and inner box, the title, a header row and six rows of seven
// cells each. In a row the English word lies above the meaning line it overlaps, and the
// meaning line above the number and the comment (the comment comes to the front when
// a board fills its row).
void addResultBoard(std::vector<Control>& cs) {
  // The board starts at top -10000; Layout_Training_Window sets the same value and
  // Sweep_Passed_Words moves it to -35000 when it leaves the board.
  cs.push_back(picture("Pic_Result_Board01", "", 0x156501, 200, -10000, 11000, 6400));
  cs.push_back(picture("Pic_Result_Board02", "Pic_Result_Board01", 0x008000, 100, 330, 10700, 5900));
  // Seven rows share the name Pic_Risult_Item and differ by index: the header at 50 and row r at
  // 820*r+50, so row 1 at 870 and row 6 at 4970, which ends at 5770 inside the 5900-high inner
  // board.
  for (int row = 0; row <= 6; ++row) {
    Control item = picture("Pic_Risult_Item", "Pic_Result_Board02", 0xFFFFFF, 50,
                           row == 0 ? 50 : 820.0f * static_cast<float>(row) + 50, 10500, 800);
    item.index = row;
    cs.push_back(std::move(item));
  }
  cs.push_back(label("Lab_Risult_Midashi_01", "Pic_Result_Board01", u"今回の結果",
                     typeface(PMINCHO, 12, true), 0xFFFFFF, 0x156501, 200, 20, 3500, 300));
  const Font cell = typeface(PMINCHO, 12, true);
  struct Cell {
    const char* name;
    TextView header;
    bool rightAligned;
    Color fore;
  };
  // Each column's name, header text, whether it may be right-aligned, and the header's fore
  // colour; data rows all take the one colour 0x156501 whatever this field holds.
  constexpr std::array<Cell, 7> cells = {{
      {"Lab_Risult_English", u" 問 題 の 正 解　", false, 0x156501},
      {"Lab_Risult_Japanese", u"   問 題 文　", false, 0x47AB3D},
      {"Lab_Risult_No", u" 番号 ", true, 0x156501},
      {"Lab_Risult_Time_oldest", u"前々回の時間", true, 0x156501},
      {"Lab_Risult_Time_old", u"前回の時間", true, 0x156501},
      {"Lab_Risult_Time_New", u"今回の時間", true, 0x156501},
      {"Lab_Risult_Time_Comment", u"評　価", false, 0x156501},
  }};
  // Rows outer and columns inner: each row pushes its seven labels in column order, every one
  // named after its column and told apart by index, and containerIndex puts it in the
  // Pic_Risult_Item of the same row.
  for (int row = 0; row <= 6; ++row) {
    for (const Cell& c : cells) {
      Control l = label(c.name, "Pic_Risult_Item", row == 0 ? c.header : u"", cell,
                        row == 0 ? c.fore : 0x156501, 0xFFFFFF, 0, 0, 1600, 350);
      l.index = row;
      l.containerIndex = row;
      // The row numbers of the rows and the time columns stand right-aligned; the header's
      // number stands as written.
      const bool isNumber = std::string(c.name) == "Lab_Risult_No";
      // Four columns are marked, the number and the three times, so data rows get four
      // right-aligned cells and the header three, since its number cell is skipped.
      if (c.rightAligned && !(isNumber && row == 0)) l.alignment = toolkit::Alignment::Right;
      cs.push_back(std::move(l));
    }
  }
}

// Frame FramAdd1 starts hidden at top -5330; showMouseNotice places it at 5350,200, and
// ComHint_Click first brings it to the front. Its labels share the frame's back colour.
void addMouseNotice(std::vector<Control>& cs) {
  const Font f = typeface(PGOTHIC, 14.25f, true);
  cs.push_back(frame("FramAdd1", "", u"  操作の説明　", f, 0xFFFFFF, 0x008000, 200, -5330, 5340, 1400));
  cs.push_back(line("Line4", "FramAdd1", 2085, 660, 2910, 660, 3, 0x0000FF));
  cs.push_back(label("Label4", "FramAdd1", u"このソフトではマウスは使用できません。", f, 0xFFFFFF,
                     0x008000, 210, 360, 5160, 315));
  cs.push_back(label("Label5", "FramAdd1",
                     u"操作が分からない時は，                   　ファンクション キー Ｆ１を押してください。",
                     f, 0xFFFFFF, 0x008000, 210, 735, 5385, 915));
}

// Built like the mouse notice with its own back colour; it starts at top -10000.
void addWarning(std::vector<Control>& cs) {
  const Font f = typeface(PGOTHIC, 14.25f, true);
  cs.push_back(frame("Fram_warn_01", "", u"  警告　", f, 0xFFFFFF, 0x800000, 2175, -10000, 4860, 1140));
  cs.push_back(line("Line5", "Fram_warn_01", 1575, 660, 4455, 630, 3, 0x0000FF));
  cs.push_back(label("Label3", "Fram_warn_01",
                     u" ここでは、このファンクション キーは  まだ使用できません。", f, 0xFFFFFF,
                     0x800000, 210, 360, 4650, 1125));
}

// Push order sets the painting order: the underline lies over the dialogue, each later sentence
// over the one before it, and the heading's shape over its label.
void addStartPage(std::vector<Control>& cs) {
  cs.push_back(picture("Pic_Start_MENU", "", 0x156501, 200, -11350, 11000, 6400));
  cs.push_back(picture("Pic_Start_MENU_01", "Pic_Start_MENU", 0xDBEDC5, 100, 100, 10700, 6150));
  cs.push_back(line("Line_Start_Menu01_Sentence", "Pic_Start_MENU_01", 3100, 5600, 6700, 5600, 2,
                    0x0000FF));
  const Font f = typeface(PGOTHIC, 18, false);
  // Dialogue label n takes kDialogue[n-1] at top 800+400*(n-1): label 1 at 800 and label 11 at
  // 4800, each 400 high, so neighbours touch.
  for (int n = 11; n >= 1; --n) {
    const bool pokoMi = n == 3 || n == 5 || n == 7 || n == 9;
    char name[40];
    std::snprintf(name, sizeof name, "Lab_Start_Menu01_Sentence_%02d", n);
    cs.push_back(label(name, "Pic_Start_MENU_01", kDialogue[static_cast<std::size_t>(n - 1)], f,
                       pokoMi ? 0x008000 : 0x004000, std::nullopt, 150,
                       800.0f + 400.0f * static_cast<float>(n - 1), 11000, 400));
  }
  // An outline with no fill, so the heading label painted beneath it still shows through.
  cs.push_back(shape("Shap_Start_Menu01_MIDASHI", "Pic_Start_MENU_01",
                     toolkit::ShapeKind::RoundedRectangle, 0x004000, 2, std::nullopt, 150, 140,
                     4600, 500));
  cs.push_back(label("Lab_Start_Menu01_MIDASHI", "Pic_Start_MENU_01", kStartHeading, f, 0x004000,
                     std::nullopt, 200, 200, 5000, 500));
}

// Same outer and inner sizes as the start page with a different outer back colour, starting at
// -11350 like the other pages.
void addExplanationPage(std::vector<Control>& cs) {
  cs.push_back(picture("Pic_Start1_MENU", "", 0x800000, 200, -11350, 11000, 6400));
  cs.push_back(picture("Pic_Start1_MENU_01", "Pic_Start1_MENU", 0xDBEDC5, 100, 100, 10700, 6150));
  // The underlines lie on the text.
  cs.push_back(line("Line_Start2_Menu01_Sentence_03", "Pic_Start1_MENU_01", 230, 5040, 4650, 5040,
                    2, 0x0000FF));
  cs.push_back(line("Line_Start2_Menu01_Sentence_02", "Pic_Start1_MENU_01", 1900, 3780, 7900, 3780,
                    2, 0x0000FF));
  cs.push_back(line("Line_Start2_Menu01_Sentence_01", "Pic_Start1_MENU_01", 1800, 1895, 9550, 1895,
                    2, 0x0000FF));
  // One opaque label holds all 21 lines; its back colour equals the inner picture's, so it blends
  // in while covering the area from 200,0.
  cs.push_back(label("Lab_Start1_MENU_01", "Pic_Start1_MENU_01",
                     joinLines(kExplanationLines.data(), kExplanationLines.size()),
                     typeface(PGOTHIC, 15.75f, true), std::nullopt, 0xDBEDC5, 200, 0, 10700, 6200));
}

// Two passes: first all twelve pictures, in kCoursePages order so course 07 lies in front, then
// the contents of each page. Every outer page starts at -30000, and Form_Load then moves
// Pic_Course_02 to -11350.
void addCoursePages(std::vector<Control>& cs) {
  for (const CoursePage& p : kCoursePages) {
    const std::string page = std::string("Pic_Course_") + p.number;
    const std::string inner = page + "_01";
    cs.push_back(picture(page, "", 0x008000, 200, -30000, 11000, 6400));
    cs.push_back(picture(inner, page, 0xD1FCD8, 200, 200, 10500, 5900));
  }
  for (const CoursePage& p : kCoursePages) {
    const std::string inner = std::string("Pic_Course_") + p.number + "_01";
    // Only course 02's page gets underlines, at y 705, 4675 and 5275; pushed before its label,
    // they lie on its text.
    if (std::string(p.number) == "02") {
      cs.push_back(line("Line_Lab_Course_02_01", inner, 1500, 705, 8600, 705, 2, 0x0000FF));
      cs.push_back(line("Line_Lab_Course_02_02", inner, 700, 4675, 6200, 4675, 2, 0x0000FF));
      cs.push_back(line("Line_Lab_Course_02_03", inner, 1800, 5275, 8200, 5275, 2, 0x0000FF));
    }
    // The title label, pushed before the shape, lies over it; it spans 8800 to 9850 across and
    // 5200 to 5560 down, inside the shape's 8500 to 10120 and 5000 to 5795.
    cs.push_back(label(p.title, inner, p.titleText, typeface(PGOTHIC, 15.75f, true), 0x0000FF,
                       std::nullopt, 8800, 5200, 1050, 360));
    cs.push_back(shape(p.shape, inner, toolkit::ShapeKind::RoundedRectangle, 0x0000FF, 1, 0xC0FFFF,
                       8500, 5000, 1620, 795));
    // The long text goes last, beneath title and shape, with the inner picture's back colour;
    // pages differ only in count, ５ for 02 and ３０ for 05, 06 and 07.
    cs.push_back(label(std::string("Lab_Course_") + p.number, inner, coursePageText(p.count),
                       typeface(PGOTHIC, 14.25f, true), std::nullopt, 0xD1FCD8, 500, 400, 9500, 6200));
  }
}

// Pushed after the other pages, so it lies beneath them all; Show_Course_Menu places it at
// 350,200.
void addCourseMenu(std::vector<Control>& cs) {
  cs.push_back(picture("Pic_Start2_MENU", "", 0x008000, 200, -11350, 11000, 6400));
  cs.push_back(picture("Pic_Start2_MENU_01", "Pic_Start2_MENU", 0xD1FCD8, 200, 200, 10500, 5900));
  cs.push_back(label("Lab_Start2_MENU_01", "Pic_Start2_MENU_01",
                     joinLines(kCourseMenuLines.data(), kCourseMenuLines.size()),
                     typeface(PGOTHIC, 15.75f, true), std::nullopt, 0xD1FCD8, 1500, 500, 8000, 6200));
}

// The function-key bar: F8 first in the tab order, then F1 ... F7.
void addFunctionKeyBar(std::vector<Control>& cs) {
  // Push order, REPEAT first and END last, decides only the stacking; the tab sequence comes from
  // the tabIndex argument, and the answer box continues it with 8.
  cs.push_back(frame("FramFactionKey", "", u"Operation Key ", typeface(PMINCHO, 14.25f, true),
                     0xFFFFFF, 0x008000, 750, 7120, 10000, 1150));
  // The lefts step by the 1150 width plus a growing gap: 150, 1350, 2550, 3750, 5050, 6300, 7500
  // and 8700, with I CAN the only key 1200 wide.
  cs.push_back(button("ComRepeat", u"ＲＥＰＥＡＴ", 11.25f, 7500, 1150, 7));
  cs.push_back(button("ComHint", u"HINT", 12.75f, 6300, 1150, 6));
  cs.push_back(button("ComCorrection", u"I  CAN", 11.25f, 5050, 1200, 5));
  cs.push_back(button("ComPass", u"PASS", 11.25f, 3750, 1150, 4));
  cs.push_back(button("ComNext", u"NEXT", 11.25f, 2550, 1150, 3));
  cs.push_back(button("ComSecret", u"ＳＥＣＲＥＴ", 9.75f, 1350, 1150, 2));
  cs.push_back(button("ComHelp", u"ＨＥＬＰ", 12.75f, 150, 1150, 1));
  cs.push_back(button("ComMenu", u"ＥＮＤ", 12.75f, 8700, 1150, 0));
  const Font keyNames = typeface(PGOTHIC, 12, true);
  // Two labels share the name Label6 and differ by index: 1 for F5 to F8 at left 5030 and 0 for F1
  // to F4 at left 120. They overlap the buttons (270 to 1030 against 560 to 1060) and are painted
  // beneath them.
  Control right = label("Label6", "FramFactionKey", u"     F 5         F 6         F 7         F 8",
                        keyNames, 0xFFFFFF, 0x008000, 5030, 270, 4870, 760);
  right.index = 1;
  cs.push_back(std::move(right));
  Control left = label("Label6", "FramFactionKey", u"     F 1         F 2         F 3         F 4",
                       keyNames, 0xFFFFFF, 0x008000, 120, 270, 4850, 760);
  left.index = 0;
  cs.push_back(std::move(left));
}

// The question frame: the message and hint frames above the answer box, the headings and
// bands of the question area beneath them.
void addQuestionFrame(std::vector<Control>& cs) {
  // Every message and hint frame here starts at a negative top and is brought into view by the
  // training code; Show_Start_Menu sets their tops negative again.
  const Font frameFont = typeface(PGOTHIC, 14.25f, true);
  const Font fixed = typeface(GOTHIC, 15.75f, true);
  // The question frame at 100,30, 11200 by 6850, the values Form_Load sets again; every other
  // control built in this function lies in it.
  cs.push_back(frame("BackBoad01", "", u"　しっかりと暗記しましょう！　", typeface(PMINCHO, 12, true),
                     0xC00000, 0xC0FFC0, 100, 30, 11200, 6850));

  cs.push_back(frame("Fram_sample_01", "BackBoad01", u"　日本語に対応する英語　", frameFont,
                     0xFFFFFF, 0xC00000, 225, -3920, 10615, 800));
  cs.push_back(label("Lab_sample_01", "Fram_sample_01", u"", fixed, 0xFFFFFF, 0xC00000, 165, 300,
                     6600, 360));

  cs.push_back(frame("Fram_F6_HINT_ADD", "BackBoad01", u"　★ ポコ吉君のメッセージ ★　", frameFont,
                     0xFF0000, 0x47AB3D, 225, -4000, 7000, 750));
  cs.push_back(label("Label1", "Fram_F6_HINT_ADD", u"Ｆ６をもっと押してごらん。", fixed, 0x00FF00,
                     0x47AB3D, 195, 315, 6600, 360));

  cs.push_back(frame("Fram_F6_HINT", "BackBoad01", u"　ポコ代ちゃんの贈り物　", frameFont,
                     0xC0FFC0, 0x156501, 225, -2000, 7000, 750));
  // Three lines at y 450, 500 and 550, the middle one 4 wide; pushed before Lab_F6_HINT, which
  // spans 340 to 680, they are painted over its text area.
  cs.push_back(line("Line3", "Fram_F6_HINT", 100, 550, 6300, 550, 1, 0x156501));
  cs.push_back(line("Line2", "Fram_F6_HINT", 100, 450, 6300, 450, 1, 0x156501));
  cs.push_back(line("Line1", "Fram_F6_HINT", 100, 500, 6300, 500, 4, 0x156501));
  cs.push_back(label("Lab_F6_HINT", "Fram_F6_HINT", u"", fixed, 0xC0FFFF, 0x156501, 285, 340,
                     6000, 340));

  cs.push_back(frame("Fram_Kind_Hint", "BackBoad01", u"　親切な ポコ之進 教授より　", frameFont,
                     0x004000, 0xD1FCD8, 225, -2000, 10615, 750));
  // Two hint labels side by side, 5000 wide each: Lab_Kind_Hint from 200 and Lab_Kind_Hint_01 from
  // 5200, so they meet at 5200 inside the 10615-wide frame.
  cs.push_back(label("Lab_Kind_Hint_01", "Fram_Kind_Hint", u"", fixed, 0x800000, 0xD1FCD8, 5200,
                     350, 5000, 350));
  cs.push_back(label("Lab_Kind_Hint", "Fram_Kind_Hint", u"", fixed, 0x800000, 0xD1FCD8, 200, 350,
                     5000, 350));

  cs.push_back(frame("Fram_Input_Data", "BackBoad01", u"　今，入力した答え　", frameFont, 0x008000,
                     0xDBEDC5, 225, -13700, 10615, 700));
  cs.push_back(label("Lab_Mistaken_Information", "Fram_Input_Data", u"", fixed, 0x004000, 0xDBEDC5,
                     225, 300, 10000, 350));

  cs.push_back(frame("Fram_Information_01", "BackBoad01", u"  ポコ美ちゃん からの お願い　",
                     frameFont, 0x8080FF, 0xF7DFF9, 225, -12910, 10615, 700));
  // Wide enough for the first notice; the copy drill widens it for its longer ones.
  cs.push_back(label("Lab_Inform_Comment_01", "Fram_Information_01", u"『 もう一度入力してください!』",
                     fixed, 0x0000FF, 0xF7DFF9, 135, 270, 6000, 360));

  // The only text box, with tab index 8 after the eight keys, a font and a fore colour;
  // Form_Activate and showMouseNotice give it focus.
  Control answer = make(ControlKind::TextBox, "Text_Answer_01", "BackBoad01", 400, 2450, 10400, 300);
  answer.font = frameFont;
  answer.foreColor = 0x000000;
  answer.tabIndex = 8;
  answer.tabStop = true;
  cs.push_back(std::move(answer));

  // Labels are painted beneath windowed controls, so this white label, 330 to 10830 across and
  // 2400 to 2800 down, shows as a rim around the text box at 400 to 10800 and 2450 to 2750.
  cs.push_back(label("Lab_Answer_01", "BackBoad01", u"", typeface(GOTHIC, 14.25f, true), 0xFFFFFF,
                     0xFFFFFF, 330, 2400, 10500, 400));
  cs.push_back(label("Lab_Answer_Caption", "BackBoad01", u"【 English 】", typeface(GOTHIC, 14.25f, true),
                     0xFFFFFF, 0x008000, 300, 2050, 10000, 300));
  // The bands come after the labels they hold, so they lie beneath them: Lab_Answer01 (2000 to
  // 2870) under the answer caption and answer label, and Lab_back01 below (750 to 1950) under the
  // Japanese caption and lines.
  cs.push_back(label("Lab_Answer01", "BackBoad01", u"", typeface(PGOTHIC, 12, true), 0xFFFFFF, 0x008000,
                     150, 2000, 10800, 870));
  cs.push_back(label("Lab_Japanese_Caption", "BackBoad01", u"【 日本語 】", typeface(MINCHO, 14.25f, true),
                     0xFFFFFF, 0x008000, 300, 800, 2000, 300));
  cs.push_back(label("Lab_Japanese02", "BackBoad01", u"", typeface(GOTHIC, 12, true), 0xFFFFFF, 0x008000,
                     300, 1550, 10500, 370));
  cs.push_back(label("Lab_Japanese01", "BackBoad01", u"", typeface(GOTHIC, 12, true), 0xFFFFFF, 0x008000,
                     300, 1150, 10500, 380));
  cs.push_back(label("Lab_back01", "BackBoad01", u"　", typeface(GOTHIC, 12, true), 0xFFFFFF, 0x008000,
                     150, 750, 10800, 1200));
  // No fore colour, so the instruction takes the platform's text colour on its own opaque band.
  Control instruction = label("MondaiBun01", "BackBoad01",
                              u"次の日本語に適する英単語 または英熟語 を入力しなさい。",
                              typeface(PMINCHO, 12, true), std::nullopt, 0xC0FFC0, 225, 340, 9000, 390);
  cs.push_back(std::move(instruction));
}

}  // namespace

// The window's caption, back colour and default font; the two window labels pushed last use the
// same back colour.
toolkit::FormDesign WORD_TRAINING_TEST::design() const {
  toolkit::FormDesign d;
  d.caption = u"英単語トレーニングプログラム";
  d.backColor = 0xC0FFC0;
  d.font = typeface(PMINCHO, 12, false);

  // Window level, front to back: the mouse notice, the result board, the warning, the
  // pages, the function-key bar and the question frame; then the two window labels.
  auto& cs = d.controls;
  addMouseNotice(cs);
  addResultBoard(cs);
  addWarning(cs);
  addStartPage(cs);
  addExplanationPage(cs);
  addCoursePages(cs);
  addCourseMenu(cs);
  addFunctionKeyBar(cs);
  addQuestionFrame(cs);
  // At window level after the question frame, so it lies beneath the windowed controls; it starts
  // at -20000, and Show_Explanation_Page and Set_Course_Page_Keys bring it to 800,6870, above the
  // key bar at 7120.
  cs.push_back(label("Lab_Pic_Start1_MENU_COM", "", u" ファクション･キー Ｆ1 か Ｆ３ を押してください。",
                     typeface(PMINCHO, 12, true), 0x0000FF, 0xC0FFC0, 800, -20000, 5200, 255));
  // The caption here is the control's own name; Layout_Training_Window replaces it with the credit
  // line and right-aligns it.
  cs.push_back(label("LabMaker", "", u"LabMaker", typeface(PGOTHIC, 11.25f, true), 0x00C000, 0xC0FFC0,
                     5400, 6885, 5950, 235));
  return d;
}

}  // namespace training
