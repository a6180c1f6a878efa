// The six courses. The first course started in a run shows its page over the first question;
// every later start goes straight into training and asks the words in a new order.

#include "training/training_window.h"

namespace training {

using toolkit::Control;

struct WORD_TRAINING_TEST::Course {
  const char* page;
  const char* inner;
  const char* text;
  const char* shape;
  const char* title;
  std::int16_t blockSize;
  bool underlined = false;  // only course 2's page carries underlines
};

void WORD_TRAINING_TEST::Start_Selected_Course() {
  switch (Course_No) {
    case 2:
      Start_Course_02();
      break;
    case 3:
      Start_Course_03();
      break;
    case 4:
      Start_Course_04();
      break;
    case 5:
      Start_Course_05();
      break;
    case 6:
      Start_Course_06();
      break;
    case 7:
      Start_Course_07();
      break;
    default:
      endAtOnce("no such course");
  }
  // The first question counts from here.
  Start_Time = program().clock().timeOfDay();
}

void WORD_TRAINING_TEST::Start_Course_02() {
  startCourse({"Pic_Course_02", "Pic_Course_02_01", "Lab_Course_02", "Shape_SANRANKI",
               "Lab__SANRANKI", 5, true});
}

void WORD_TRAINING_TEST::Start_Course_03() {
  startCourse({"Pic_Course_03", "Pic_Course_03_01", "Lab_Course_03", "Shape_FUKAKI", "Lab__FUKAKI",
               10});
}

void WORD_TRAINING_TEST::Start_Course_04() {
  startCourse({"Pic_Course_04", "Pic_Course_04_01", "Lab_Course_04", "Shape_HINATAN",
               "Lab__HINATAN", 20});
}

void WORD_TRAINING_TEST::Start_Course_05() {
  startCourse({"Pic_Course_05", "Pic_Course_05_01", "Lab_Course_05", "Shape_YOUCYOU",
               "Lab__YOUCYOU", 30});
}

void WORD_TRAINING_TEST::Start_Course_06() {
  startCourse({"Pic_Course_06", "Pic_Course_06_01", "Lab_Course_06", "Shape_SEICYOU",
               "Lab__SEICYOU", 30});
}

void WORD_TRAINING_TEST::Start_Course_07() {
  startCourse({"Pic_Course_07", "Pic_Course_07_01", "Lab_Course_07", "Shape1", "Label2", 30});
}

void WORD_TRAINING_TEST::startCourse(const Course& course) {
  if (Course_Page_Shown == 9) {
    // The page has been read once in this run: straight into training.
    Screen_State = TRAINING_NEXT;
    Block_Size = course.blockSize;
    setTrainingKeys();
  } else {
    // The page covers the question until the pupil leaves it with a key.
    Course_Page_Shown = 9;
    toolkit::place(control(course.page), 350, 200, 11000, 6400);
    toolkit::place(control(course.inner), 200, 200, 10500, 5900);
    toolkit::place(control(course.text), 400, 500, 9500, 6200);
    if (course.underlined) {
      toolkit::placeLevelLine(control("Line_Lab_Course_02_01"), 705, 1500, 8600);
      toolkit::placeLevelLine(control("Line_Lab_Course_02_02"), 4675, 700, 6200);
      toolkit::placeLevelLine(control("Line_Lab_Course_02_03"), 5275, 1800, 8200);
    }
    // The title sits on its shape at the lower right of the text.
    Control& shape = control(course.shape);
    shape.top = 5000;
    shape.left = 8500;
    Control& title = control(course.title);
    title.top = 5200;
    title.left = 8800;
    Block_Size = course.blockSize;
  }
  if (Course_Started == 1) Reorder_Questions();
  Course_Started = 1;
  Question_No = 0;
  Show_Next_Question();
}

}  // namespace training
