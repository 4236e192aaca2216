// The replay harness rests on this: the same drops on the same field give the
// same positions, bit for bit, in every run and every process of one build.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/util/random.h"
#include "game/data/level_desc.h"
#include "game/play/ball.h"
#include "game/play/physics.h"
#include "tests/game/play/fake_play_host.h"

namespace zorvik {
namespace {

constexpr int kBalls = 40;
constexpr int kSteps = 10000;
// Set only in the child's environment, which is what lets ChildPrintsItsHash run.
constexpr const char* kChildVariable = "ZORVIK_DETERMINISM_CHILD";
constexpr const char* kHashMarker = "determinism-hash: ";

// Counts the touching pairs, so the run is known to have collided.
class CountingListener : public PhysicsListener {
 public:
  // Installs itself as the global listener, so every contact the world reports during RunField
  // adds to mContacts.
  CountingListener() { gPhysicsListener = this; }
  void OnContact(const PhysicsContact&) override { ++mContacts; }
  long mContacts = 0;
};

uint64_t Mix(uint64_t hash, double value) {
  // memcpy copies the raw bits of the double without breaking aliasing rules, so equal hashes mean
  // equal values down to the last bit.
  uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  // Xors in the bits and then multiplies by a fixed odd constant, so each value affects every
  // later step of the hash.
  return (hash ^ bits) * 1099511628211ull;
}

// 40 balls of every kind dropped over rows of slanted segments between two
// walls, on the lift level so the lift's impulses take part.
uint64_t RunField(long* contacts = nullptr) {
  // The seed and the carried values are reset so that a second run in the same process starts from
  // the same state as the first.
  vantor::SeedRandom(2024);
  CarriedLevelValues() = CCarriedLevelValues();
  zorvik_test::FakePlayHost host;
  // The line at 440 lies above the floor at 520, so the balls reach the lift's push.
  host.mLiftLine = 440.0f;
  CountingListener listener;
  Physics world;
  ConfigureBoardWorld(world, 0.4f);

  PhysicsObject* walls = world.CreateStaticBody();
  walls->AddSegment(cpv(180, 0), cpv(180, 520), 0.0f, 0.0f, 10.0f);
  walls->AddSegment(cpv(620, 0), cpv(620, 520), 0.0f, 0.0f, 10.0f);
  walls->AddSegment(cpv(180, 520), cpv(620, 520), 0.0f, 0.0f, 10.0f);
  for (int line = 0; line < 8; ++line) {
    for (int column = 0; column < 5; ++column) {
      // Odd rows shift 40 to the right so the bars stagger, and the lean flips between plus and
      // minus 16 in a checkerboard, giving segments 32 wide at 45 degrees.
      const double x = 220 + 80 * column + (line % 2) * 40;
      const double y = 100 + 40 * line;
      const double lean = ((line + column) % 2 == 0) ? 16 : -16;
      PhysicsObject* bar = world.CreateStaticBody();
      bar->AddSegment(cpv(-16, -lean), cpv(16, lean), 0.0f, 0.0f, 10.0f);
      bar->SetPosition(cpv(x, y));
    }
  }

  const char* kinds[] = {"red", "green", "blue", "yellow", "bonus", "ice", "fog", "key", "bomb", "health"};
  std::vector<std::unique_ptr<CBall>> balls;
  for (int i = 0; i < kBalls; ++i) {
    // i % 10 picks the kind and a column 40 apart; i / 10 gives four rows, each 26 lower and 3
    // further right.
    balls.push_back(std::make_unique<CBall>(host, world,
                                            200.0f + float(i % 10) * 40.0f + float(i / 10) * 3.0f,
                                            20.0f + float(i / 10) * 26.0f, kinds[i % 10]));
  }
  for (int step = 0; step < kSteps; ++step) {
    world.Step(1.0f);
    for (const auto& ball : balls) ball->Update(1.0f, 1.0f, false);
  }

  // Each ball's position, angle and vertical speed feed the hash in order, so drift in any one of
  // them changes it.
  uint64_t hash = 14695981039346656037ull;
  for (const auto& ball : balls) {
    const cpVect position = ball->GetBody()->GetPosition();
    hash = Mix(hash, position.x);
    hash = Mix(hash, position.y);
    hash = Mix(hash, ball->GetBody()->GetAngle());
    hash = Mix(hash, cpBodyGetVelocity(ball->GetBody()->GetBody()).y);
  }
  if (contacts != nullptr) *contacts = listener.mContacts;
  balls.clear();
  return hash;
}

std::string HashText(uint64_t hash) {
  char text[32];
  // Zero-padded to sixteen hex digits, exactly the width the parent reads after the marker.
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

TEST(BallDeterminism, TwoRunsInOneProcessAgreeBitForBit) {
  long contacts = 0;
  const uint64_t first = RunField(&contacts);
  // Over 100000 contacts shows that the balls struck the field rather than falling freely.
  EXPECT_GT(contacts, 100000) << "the balls must have met the field";
  EXPECT_EQ(RunField(), first);
}

// Run by the test below as a child process; skipped otherwise.
TEST(BallDeterminism, ChildPrintsItsHash) {
  if (std::getenv(kChildVariable) == nullptr) GTEST_SKIP() << "only as the child of the cross-process test";
  std::printf("%s%s\n", kHashMarker, HashText(RunField()).c_str());
}

TEST(BallDeterminism, TwoProcessesAgreeBitForBit) {
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  // The child runs this same binary with only the printing test selected, and stderr joins stdout
  // so that any failure text shows in the messages below.
  const std::string command = std::string(kChildVariable) + "=1 '" + self +
                              "' --gtest_filter=BallDeterminism.ChildPrintsItsHash 2>&1";
  FILE* child = popen(command.c_str(), "r");
  ASSERT_NE(child, nullptr);
  std::string output;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, child) != nullptr) output += buffer;
  // A nonzero exit status fails the test and prints what the child wrote.
  EXPECT_EQ(pclose(child), 0) << output;

  // gtest writes its own lines as well, so the hash is located by its marker.
  const size_t marker = output.find(kHashMarker);
  ASSERT_NE(marker, std::string::npos) << output;
  const std::string childHash = output.substr(marker + std::strlen(kHashMarker), 16);
  EXPECT_EQ(childHash, HashText(RunField()));
}

}  // namespace
}  // namespace zorvik
