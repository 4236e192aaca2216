/*
 * Builds the dialog that matches how a game ended, fills it from the result and links its closing
 * to the listener. Most kinds share the centring and a fixed follow-up at the end of the function.
 * The two defeat kinds return early instead, with a follow-up that reads the dialog's own command
 * once it has closed.
 */
#include "game/meta/result_dialogs.h"

#include <string>

#include "game/meta/outcome_dialogs.h"
#include "game/meta/replay_dialogs.h"
#include "game/meta/win_dialog.h"

namespace zorvik {

std::unique_ptr<CResultDialog> MakeResultDialog(CGameServices& services, const CGameResult& result,
                                                CResultListener& listener) {
  std::unique_ptr<CResultDialog> dialog;
  // The follow-up stays Leave for every kind that reaches the shared tail below.
  CResultFollowUp followUp = CResultFollowUp::Leave;
  switch (result.mKind) {
    case CResultKind::LevelStatistics: {
      auto win = std::make_unique<CWinDialog>(services, std::to_string(result.mLevelNumber));
      win->PlaceCentred(result.mBoardWidth, result.mBoardHeight);
      win->SetResult(result.mLevelNumber, result.mScore, result.mLives);
      for (const std::string& award : result.mAwards) win->AddAward(award);
      dialog = std::move(win);
      break;
    }
    case CResultKind::BossVictory: {
      auto win = std::make_unique<CWinBossDialog>(services, result.mLevelNumber);
      if (result.mBossNumber > 0) win->SetStoryPicture(services.GetImage(BossDefeatPicture(result.mBossNumber)));
      dialog = std::move(win);
      break;
    }
    case CResultKind::SurvivalResults: {
      auto stats = std::make_unique<CSurviveStatsDialog>(services);
      stats->PlaceCentred(result.mBoardWidth, result.mBoardHeight);
      stats->SetResult(result.mSeconds, result.mScore, result.mSizeName);
      dialog = std::move(stats);
      break;
    }
    case CResultKind::Defeat:
    case CResultKind::BossDefeat: {
      std::unique_ptr<CLoseDialog> lose;
      if (result.mKind == CResultKind::Defeat) {
        lose = std::make_unique<CLoseDialog>(services);
      } else {
        lose = std::make_unique<CLoseBossDialog>(services);
      }
      // A plain pointer for the lambda: `lose` is moved out on return, but the object it points to
      // stays the same, and that object holds the follow-up.
      CLoseDialog* defeat = lose.get();
      lose->SetFollowUp([defeat, &listener] {
        // The "to_map" command leads to the map; any other command restarts the level.
        listener.OnResultDialogClosed(defeat->GetCommand() == "to_map" ? CResultFollowUp::ToMap
                                                                       : CResultFollowUp::RestartLevel);
      });
      lose->PlaceCentred(result.mBoardWidth, result.mBoardHeight);
      return lose;
    }
  }
  dialog->PlaceCentred(result.mBoardWidth, result.mBoardHeight);
  dialog->SetFollowUp([&listener, followUp] { listener.OnResultDialogClosed(followUp); });
  return dialog;
}

}  // namespace zorvik
