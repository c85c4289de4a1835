/*
 * Checks that MorphGraph paints a chosen morph step onto a painter from the steps made of two
 * synthetic programs, and that its picture follows the size and scale given to mh_InitializeMe.
 * The fixture builds A and B, runs Morph_Function, and each test then initializes the graph and
 * paints steps onto a magenta image, so any pixel left magenta was not drawn.
 */
#include <QPainter>

#include "GeneratorUiSupport.h"
#include "model/generator/GeneratParClass.h"
#include "model/generator/New_Generat_Module.h"
#include "model/program/Rodo_Program.h"
#include "ui/generator/MorphGraph.h"

namespace {

// Values 17 to 44 become level × (k − 10), so A (300) has 2100 at 17 and B (1800) 12600; 23 to 25
// are then set to wave, and 120 to 143 get letters from k mod 20, e.g. 120 gives 'A' and 143 gives
// 'D'.
std::shared_ptr<Rodo_Program> program(float level, float wave) {
  auto p = std::make_shared<Rodo_Program>();
  p->Initialize();
  Rodo_Values v = p->UnPackMe();
  for (size_t k = 17; k <= 44; ++k) v[k] = level * static_cast<float>(k - 10);
  v[23] = v[24] = v[25] = wave;
  for (size_t k = 120; k < 144; ++k) v[k] = static_cast<float>('A' + (k % 20));
  p->PackMe(v);
  return p;
}

class Graph : public ::testing::Test {
 protected:
  void SetUp() override {
    zidtest::resetMidiState();
    Rodo_Functions_Module::LoadStrings();
    // Emptied so no step from an earlier test remains.
    New_Generat_Module::Morphers.fill(nullptr);
    model.MOM_P12 = program(300, 0);
    model.DAD_P12 = program(1800, 3);
    ASSERT_TRUE(model.Morph_Function());
  }
  QImage draw(int step) {
    QImage target(607, 130, QImage::Format_ARGB32);
    target.fill(Qt::magenta);
    QPainter p(&target);
    graph.mh_SetGraph(p, step);
    return target;
  }
  GeneratParClass model;
  MorphGraph graph{model};
};

TEST_F(Graph, StepsAreDrawnOverTheBackgroundInTheGroupColours) {
  graph.mh_InitializeMe(607, 130);
  const QImage at0 = draw(0);
  at0.save(QString::fromStdString(gentest::screensDir() + "/morphgraph-0.png"));
  EXPECT_NE(at0.pixelColor(300, 60), QColor(Qt::magenta));
  const QImage at41 = draw(41);
  at41.save(QString::fromStdString(gentest::screensDir() + "/morphgraph-41.png"));
  EXPECT_NE(at0, at41);
  // The last row's marks lie inside the picture: 129 × 607 / 130 = 602.3.
  const uint32_t nameColour = model.mh_Kolory[100];
  bool lastRowSeen = false;
  // The alpha byte is masked off so the RGB value can be compared with the stored colour.
  for (int y = 0; y < 130; ++y) lastRowSeen |= (at41.pixel(603, y) & 0xFFFFFF) == nameColour;
  EXPECT_TRUE(lastRowSeen);
  EXPECT_EQ(graph.mh_PPP_image().size(), QSize(607, 130));
}

TEST_F(Graph, AStepWithoutARecordDrawsNothingAndNoRowsTheBackgroundOnly) {
  graph.mh_InitializeMe(607, 130);
  // Steps 101 and -5 leave the centre magenta.
  for (int step : {101, -5}) EXPECT_EQ(draw(step).pixelColor(300, 60), QColor(Qt::magenta)) << step;
  // Every row filtered out: step 50 draws the background and no rows.
  for (int64_t r = 0; r <= model.GenPar_Count; ++r) model.set_ParFilter(r, true);
  const QImage empty = draw(50);
  EXPECT_NE(empty.pixelColor(300, 60), QColor(Qt::magenta));
  model.set_ParFilter(27, false);  // one row: drawn from x 0, 607 wide
  const QImage one = draw(50);
  EXPECT_NE(one, empty);
  // Scale 2.0 doubles both sides of the picture.
  graph.mh_InitializeMe(607, 130, 2.0);
  EXPECT_EQ(graph.mh_PPP_image().size(), QSize(1214, 260));
}

}  // namespace
