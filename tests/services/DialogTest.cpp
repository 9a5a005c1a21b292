/*
 * Drives the advert and purchase dialogs through the scripted driver and checks the answers that
 * callers get back. Each test starts the game in the Buttons scene, asks for an advert or a
 * purchase, and lets frames pass with `wait`. The callbacks add their results to one list, so its
 * contents show both how many answers came and in what order.
 */
#include "playtest/driver/Driver.h"
#include "services/publisher/Adverts.h"
#include "services/purchases/Purchases.h"
#include "support/EngineTest.h"

namespace services {
namespace {

using engine::Owner;
using engine::Time;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override { game.Run("start Buttons"); }
  void TearDown() override { game.Finish(); }

  void ShowAdvert() {
    Adverts::ShowRewarded("a_place",
                          {Owner::Application(), [this](bool isEarned) { answers.push_back(isEarned); }});
  }
  static const Product& StarterPack() { return *engine::Content::LoadAsset<Product>("starter_pack"); }
  void Buy(Owner buyer = Owner::Application()) {
    Purchases::Buy(StarterPack(),
                   {buyer, [this](const Product&, bool isPaid) { answers.push_back(isPaid); }});
  }

  std::vector<bool> answers;
  playtest::Driver game;
};

TEST_F(DialogTest, AnAdvertHoldsTheGameStillAndPaysOnceAfterItsCountdown) {
  // A scale other than 1 shows that the advert puts back the scale it found.
  Time::SetScale(0.5f);
  const float before = Time::Now();
  ShowAdvert();
  // Neither of these may cost the player the reward.
  engine::Tweens::KillAll();
  engine::Scenes::Load("Buttons");
  // Game time stands still here, so the countdown cannot run on Time::Now().
  game.Run("wait 2.8 \n expect visible text:reward in 1 \n expect not touchable Open");
  EXPECT_EQ(Time::Now(), before);
  EXPECT_THAT(answers, IsEmpty());

  game.Run("wait 5 \n expect touchable Open \n expect event showRewarded a_place");
  EXPECT_THAT(answers, ElementsAre(true));
  EXPECT_EQ(Time::Scale(), 0.5f);
}

TEST_F(DialogTest, EachWayOfAnsweringAnAdvertComesOnceAndOnALaterFrame) {
  for (const auto& [answer, isEarned] :
       {std::pair{"skip", false}, {"unavailable", false}, {"complete", true}}) {
    game.Run(fmt::format("advert {}", answer));
    answers.clear();
    ShowAdvert();
    EXPECT_THAT(answers, IsEmpty()) << answer;
    game.Run("wait 5");
    EXPECT_THAT(answers, ElementsAre(isEarned)) << answer;
    EXPECT_EQ(Time::Scale(), 1);
  }
}

TEST_F(DialogTest, ASecondRequestFailsAndLeavesTheFirstAlone) {
  game.Run("advert complete \n purchase succeed");
  ShowAdvert();
  ShowAdvert();
  game.Run("wait 1");
  Buy();
  Buy();
  game.Run("wait 1");
  // In each pair the refusal of the second request arrives before the success of the first, hence
  // false and then true.
  EXPECT_THAT(answers, ElementsAre(false, true, false, true));
}

TEST_F(DialogTest, OnlyAConfirmedPurchaseIsKeptAndReported) {
  Buy();
  game.Run(
      "wait 1 \n expect visible text:no money is charged \n tap text:cancel \n wait 1 \n expect not event "
      "purchase");
  EXPECT_FALSE(Purchases::IsBought(StarterPack()));

  Buy();
  // The game is killed and started again before the checks, so the purchase and its event must
  // have been stored by then.
  game.Run("purchase succeed \n wait 1 \n kill \n start Buttons \n expect event purchase starter_pack");
  EXPECT_THAT(answers, ElementsAre(false, true));
  EXPECT_TRUE(Purchases::IsBought(StarterPack()));
}

TEST_F(DialogTest, APurchaseWhoseBuyerIsGoneStillCompletes) {
  int successes = 0;
  Purchases::OnCompleted.Subscribe(
      Owner::Application(), [&](const Product&, const Purchase&, bool isPaid) { successes += isPaid; });
  // The temporary is destroyed when this statement ends, before the purchase is answered, so the
  // buyer's callback is dropped.
  Buy(engine::Tracked());
  game.Run("purchase succeed \n wait 1");
  EXPECT_EQ(successes, 1);
  EXPECT_THAT(answers, IsEmpty());
}

}  // namespace
}  // namespace services
