#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "toolkit/program.h"
#include "training/question_record.h"

namespace training {

// The memorization training window: the words of the word-list file are drilled with the
// keyboard alone. It opens on a preview of the words over the first start page; the start
// pages, the course menu, the questions and the result board follow one another in the
// question area, told apart by Screen_State.
//
// The members are defined by concern:
//   training_window.cpp  load, fixed layout, function-key bar, activation, mouse notice
//   training_design.cpp  the design table of every control and the page texts
//   word_slots.cpp       word slots, the word array and the reading of the word-list file
//   question_list.cpp    the question list: first build, reverse, three-pile interleave
//   marks.cpp            marks of the answer times and the row score with its comment
//   result_board.cpp     the result board and the preview of the words
//   start_pages.cpp      start page, explanation page, course menu, course-page keys
//   screen_keys.cpp      the key handler: every key on every screen, the warning, scrolling
//   course_start.cpp     the six course starts and their course pages
//   questions.cpp        showing the next question and timing the answer
//   sweep.cpp            passed words leave the list; the next block or the course menu
//   answering.cpp        keys while questions are asked: answers, hints, the copy drill
//
// The form variables live as long as the window object: an unload destroys the controls
// only, and the next load finds the values of the previous visit.
class WORD_TRAINING_TEST final : public toolkit::Form {
 public:
  static constexpr std::int16_t ARRAY_BOUND = 3000;
  static constexpr std::int16_t SLOT_COUNT = 69;
  // Elements of Word_Array emptied by every build of the word table: 300 words of 7 fields.
  static constexpr std::int16_t WORD_ARRAY_CLEARED = 2100;

  // Screen_State. Every value other than these six is a training screen; the course page
  // left with a key sets TRAINING, a course start without a course page and the next
  // block after a result board set TRAINING_NEXT.
  static constexpr std::int16_t PREVIEW = -1;
  static constexpr std::int16_t START_PAGE = 1;
  static constexpr std::int16_t EXPLANATION_PAGE = 2;
  static constexpr std::int16_t COURSE_MENU = 3;
  static constexpr std::int16_t COURSE_PAGE = 4;
  static constexpr std::int16_t TRAINING = 5;
  static constexpr std::int16_t TRAINING_NEXT = 9;
  static constexpr std::int16_t RESULT_BOARD = 66;

  // The eight function-key buttons in key order, F1 ... F8.
  static constexpr std::array<const char*, 8> FUNCTION_KEYS = {
      "ComHelp", "ComSecret", "ComNext", "ComPass", "ComCorrection", "ComHint", "ComRepeat",
      "ComMenu"};

  WORD_TRAINING_TEST(toolkit::Program& program, std::filesystem::path wordListPath);

  // Handlers.
  void Form_Load() override;
  void Form_Activate() override;
  void Form_KeyDown(toolkit::KeyCode keyCode, toolkit::ShiftState shift) override;
  void onClick(toolkit::Control& c) override;
  void ComHelp_Click();
  void ComSecret_Click();
  void ComNext_Click();
  void ComPass_Click();
  void ComCorrection_Click();
  void ComHint_Click();
  void ComRepeat_Click();
  void ComMenu_Click();

  // Operations the screens and their keys call.
  void Build_Word_Array();
  void handOverToWordList();
  void Reorder_Questions();
  void Show_Result_Board();
  void Fill_Result_Rows();
  void Show_Start_Menu();
  void Show_Explanation_Page();
  void Show_Course_Menu();
  void Set_Course_Page_Keys();
  void Start_Selected_Course();
  void Start_Course_02();
  void Start_Course_03();
  void Start_Course_04();
  void Start_Course_05();
  void Start_Course_06();
  void Start_Course_07();
  void Show_Next_Question();
  void Record_Answer_Time();
  void Calc_Answer_Time();
  void Sweep_Passed_Words();

  // What the window holds, for the screens and for checks from outside.
  std::int16_t screenState() const { return Screen_State; }
  std::int16_t usableWordFound() const { return Usable_Word_Found; }
  std::int16_t wordFieldCount() const { return Word_Field_Count; }
  std::int16_t slotNo() const { return Slot_No; }
  const toolkit::Text& wordArray(std::int16_t element) const { return Word_Array.at(checked(element)); }
  const toolkit::Text& wordSlot(std::int16_t slot, int fieldNo) const;
  std::int16_t questionCount() const { return Question_Count; }
  std::int16_t questionNo() const { return Question_No; }
  std::int16_t listBuildCount() const { return List_Build_Count; }
  std::int16_t boardTop() const { return Board_Top; }
  std::int16_t boardRecord() const { return Board_Record; }
  std::int16_t courseMenuShown() const { return Course_Menu_Shown; }
  const toolkit::Text& backBoadCaption() const { return BackBoad_Caption; }
  // A field of a question record (record 1 ... Question_Count, field 1 ... 10).
  toolkit::Text& questionField(std::int16_t record, int fieldNo) { return Q(record, fieldNo); }
  const toolkit::Text& questionField(std::int16_t record, int fieldNo) const;
  // The course chosen on the course menu, 2 ... 7; the next list build reads it.
  std::int16_t courseNo() const { return Course_No; }
  void setCourseNo(std::int16_t course) { Course_No = course; }
  std::int16_t blockSize() const { return Block_Size; }
  // The question being asked, its fields as the question list held them when it was shown.
  const toolkit::Text& currentQuestion(int fieldNo) const {
    return Current_Question.at(static_cast<std::size_t>(fieldNo));
  }
  const toolkit::Text& startTime() const { return Start_Time; }
  const toolkit::Text& penaltySeconds() const { return Penalty_Seconds; }
  std::int16_t mistakeCount() const { return Mistake_Count; }
  std::int16_t copyCount() const { return Copy_Count; }
  std::int16_t hintCount() const { return Hint_Count; }
  std::int16_t enterCount() const { return Enter_Count; }

 private:
  toolkit::FormDesign design() const override;

  // training_window.cpp
  void Set_Form_Position();
  void Layout_Training_Window();
  void showMouseNotice();
  // Gives the eight buttons, F1 ... F8, their captions, each followed by its font size.
  struct KeyCaption {
    toolkit::TextView caption;
    float size;
  };
  void setFunctionKeys(const std::array<KeyCaption, 8>& keys);
  // A consistency check that no input reaches: a failure ends the program at once.
  static void consistencyCheck(bool holds, const char* what);
  [[noreturn]] static void endAtOnce(const char* what);
  static std::size_t checked(int index);

  // word_slots.cpp
  void Read_Word_List();

  // start_pages.cpp: the caption sets of the start pages and of the course menu.
  void setStartKeys();
  void setCourseMenuKeys();

  // question_list.cpp
  void Build_Question_List();
  void Reverse_Words();
  void Interleave_Words();
  void Fill_Question_List(const std::vector<toolkit::Text>& source);
  toolkit::Text& Q(int record, int fieldNo);

  // screen_keys.cpp
  void scrollBoardUp();
  void scrollBoardDown();
  void showWarning();
  void openWordList();
  void setTrainingKeys();

  // course_start.cpp
  struct Course;
  void startCourse(const Course& course);

  // answering.cpp
  void trainingKeyDown(toolkit::KeyCode keyCode);
  void checkAnswer();
  bool isAccepted(const toolkit::Text& typed);
  void Show_Kind_Hint();
  void Show_Wrong_Notice();
  void Check_Copy_Drill();
  void showF6Hint();

  // marks.cpp
  void Mark_Time_oldest();
  void Mark_Time_old();
  void Mark_Time_New();
  void markOlderTime(int fieldNo, const char* label, std::int16_t fastWeight,
                     std::int16_t mediumWeight);
  void setAnswerLength();

  std::filesystem::path wordListPath_;

  // --- Word table (word slots and word array) ---
  // Slots 1 ... 69 of 8 fields each; element 0 is unused. A slot is free while its
  // field 1 holds the end mark.
  std::array<std::array<toolkit::Text, 8>, SLOT_COUNT + 1> Word_Slot;
  // Seven fields per word from element 1, in the base order of the question lists.
  std::vector<toolkit::Text> Word_Array = std::vector<toolkit::Text>(ARRAY_BOUND + 1);
  std::int16_t Word_Field_Count = 0;
  std::int16_t Slot_No = 0;
  std::int16_t Usable_Word_Found = 0;
  // The record being read from the word-list file, and the records stored so far.
  toolkit::Text Read_Word, Read_Meaning, Read_Meaning_1, Read_Meaning_2;
  std::int16_t Stored_Record_Count = 0;

  // --- Question list ---
  std::vector<toolkit::Text> Question_List = std::vector<toolkit::Text>(ARRAY_BOUND + 1);
  std::int16_t Question_Count = 0;
  std::int16_t Question_No = 0;
  std::int16_t List_Build_Count = 0;  // counts the builds of the whole run
  std::vector<toolkit::Text> Reorder_Work = std::vector<toolkit::Text>(ARRAY_BOUND + 1);
  std::vector<toolkit::Text> Pile_1 = std::vector<toolkit::Text>(ARRAY_BOUND + 1);
  std::vector<toolkit::Text> Pile_2 = std::vector<toolkit::Text>(ARRAY_BOUND + 1);
  std::vector<toolkit::Text> Pile_3 = std::vector<toolkit::Text>(ARRAY_BOUND + 1);
  std::int16_t Pile_1_Count = 0, Pile_2_Count = 0, Pile_3_Count = 0;  // in fields
  std::int16_t Pile_No = 0;
  // The sweep of passed words copies the records that stay here.
  std::vector<toolkit::Text> Kept_List = std::vector<toolkit::Text>(ARRAY_BOUND + 1);
  std::int16_t Kept_Count = 0;

  // --- Screens ---
  std::int16_t Screen_State = 0;
  toolkit::Text BackBoad_Caption;
  std::int16_t Course_Menu_Shown = 0;

  // --- Result board and marks ---
  std::int16_t Board_Top = 0;
  std::int16_t Board_Record = 0;
  std::int16_t Loop_Index = 0;  // shared loop counter: the board row, the sweep's record
  std::int16_t Row_Score = 0;
  std::int16_t Answer_Length = 0;
  std::int16_t Time_Limit = 0;

  // --- Courses ---
  std::int16_t Course_No = 0;           // chosen course 2 ... 7; 0 until the first choice
  std::int16_t Block_Size = 0;          // questions per block; 0 until the first course start
  std::int16_t Course_Page_Shown = 0;   // 9 once a course page has been laid out
  std::int16_t Course_Started = 0;      // 1 once a course has been started

  // --- Questions, timing and answers ---
  std::array<toolkit::Text, field::COUNT + 1> Current_Question;  // fields 1 ... 10
  toolkit::Text Start_Time;                 // time of day the current question was stamped
  toolkit::Text Penalty_Seconds = u"0";     // hint seconds added to the answer time
  std::int16_t Mistake_Count = 0;
  std::int16_t Hint_Count = 0;
  std::int16_t Copy_Count = 0;
  std::int16_t Enter_Count = 0;             // Enters in training over the whole run
  toolkit::Text Answer_Variant;
};

}  // namespace training
