#include "game/app/game_app.h"

#include <algorithm>
#include <atomic>
#include <clocale>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "engine/font/image_font.h"
#include "engine/graphics/dd_image.h"
#include "engine/graphics/display_image_file.h"
#include "engine/pak/pak_file.h"
#include "engine/pak/pak_interface.h"
#include "engine/platform/free_memory.h"
#include "engine/platform/thread_name.h"
#include "engine/sound/sound_instance.h"
#include "engine/sound/sound_manager.h"
#include "engine/widgets/widget_manager.h"
#include "game/app/grey_image.h"
#include "game/app/mouse_widget.h"
#include "game/app/screen_factory.h"
#include "game/data/frame_sequence.h"
#include "engine/ui/dialog.h"
#include "game/meta/book_dialog.h"
#include "game/meta/load_screen.h"
#include "game/meta/options_dialog.h"
#include "game/meta/profile_dialogs.h"
#include "game/meta/result_dialogs.h"
#include "game/play/base_board.h"
#include "game/data/level_reader.h"

namespace zorvik {

namespace {

constexpr const char* kFontFiles[] = {
    "fonts/simplefont.txt",     "fonts/simpleFont_green.txt", "fonts/simplefont_small.txt",
    "fonts/simplefont_big.txt", "fonts/simplefont_med.txt",   "fonts/dialogsFont.txt",
    "fonts/tipsFont.txt",       "fonts/scoresFont.txt",       "fonts/snowFont.txt",
    "fonts/fogFont.txt",        "fonts/headlinefont.txt"};
static_assert(std::size(kFontFiles) == static_cast<size_t>(CGameFont::Count));

struct CSample {
  CSound mId;
  const char* mFile;
};

// In the order they are loaded; the ice-damage variants follow.
constexpr CSample kSamples[] = {{CSound::CollectRight, "sounds/collect_right"},
                                {CSound::CollectWrong, "sounds/collect_wrong"},
                                {CSound::Switch, "sounds/switch"},
                                {CSound::Knock, "sounds/cnock"},
                                {CSound::Defeat, "sounds/defeat"},
                                {CSound::Win, "sounds/win"},
                                {CSound::HitMetal, "sounds/hit_metal_01"},
                                {CSound::BallBang, "sounds/ball_bang"},
                                {CSound::Bomb, "sounds/bomb"},
                                {CSound::CoinCollect, "sounds/coin_collect"},
                                {CSound::BasketUp, "sounds/spells/basket_up"},
                                {CSound::BasketDown, "sounds/spells/basket_down"},
                                {CSound::BasketChange, "sounds/spells/basket_change"},
                                {CSound::HammerSpellDown, "sounds/spells/hammer_spell_down"},
                                {CSound::BoilingWater, "sounds/boiling_water"},
                                {CSound::TimeReverse, "sounds/time_reverse"},
                                {CSound::IceBreaking, "sounds/ice_breaking"},
                                {CSound::Ice, "sounds/ice"},
                                {CSound::WoodButtonOver, "sounds/interface/006_wood_button_over"},
                                {CSound::WoodButtonClick, "sounds/interface/007_wood_button_click"},
                                {CSound::PaperButtonOver, "sounds/interface/008_paper_button_over"},
                                {CSound::PaperButtonClick, "sounds/interface/009_paper_button_click"},
                                {CSound::ScoreCounting, "sounds/interface/025_scores_inc"},
                                {CSound::Celebration, "sounds/interface/026_salute"}};
constexpr CSample kLateSamples[] = {
    {CSound::Unlock, "sounds/unlock"}, {CSound::IceBomb, "sounds/ice_bomb"}, {CSound::FogBomb, "sounds/fog_bomb"}};

constexpr const char* kSlowMotionLoop = "sounds/spells/slow_motion";
constexpr const char* kBeeBuzzLoop = "sounds/fly_bees/01_fly_bees_looped";
constexpr const char* kPenSound = "sounds/interface/039_pen";

struct CSharedSequence {
  const char* mPattern;
  int mFirst;
  int mLast;
};

constexpr CSharedSequence kFrameSequences[] = {
    {"images/effects/explosion_small/exp_small_%.4d", 0, 15},
    {"images/effects/exp_red/exp_red_%.4d", 0, 30},
    {"images/effects/exp_green/exp_green_%.4d", 0, 30},
    {"images/effects/exp_blue/exp_blue_%.4d", 0, 30},
    {"images/effects/exp_yellow/exp_yellow_%.4d", 0, 30},
    {"images/effects/explosion_health/exp_health_%.4d", 0, 15},
    {"images/effects/freeze_explosion/freeze_exp_%.4d", 0, 15},
    {"images/effects/freeze_brick_left_explosion/freeze_brick_left_explosion_%.4d", 0, 20},
    {"images/effects/freeze_brick_right_explosion/freeze_brick_right_explosion_%.4d", 0, 20},
    {"images/effects/ball_ice_explosion/ball_ice_explosion_%.4d", 0, 15},
    {"images/effects/ball_fog_explosion/ball_fog_explosion_%.4d", 0, 15},
    {"images/effects/ball_ice_radial_wave/ball_ice_radial_wave_%.4d", 1, 30},
    {"images/effects/ball_fog_radial_wave/ball_fog_radial_wave_%.4d", 1, 30},
    {"images/effects/ball_fog/ball_fog_%.4d", 1, 30},
    {"images/effects/hammer_radial_wave/hammer_radial_wave_%.4d", 1, 50},
    {"images/balls/ball_bomb/ball_bomb_%.4d", 1, 10},
    {"images/balls/ball_health/ball_health_%.4d", 1, 10}};

constexpr const char* kHammerSpellCursor = "images/hud/cursors/hammer_spell_cursor/hammer_spell_cursor_%.4d";
constexpr int kHammerFrameCount = 30;
constexpr float kHammerFramesPerTick = 25.0f / 100.0f;
constexpr int kHammerCursorKind = static_cast<int>(CGameCursor::HammerSpell);

constexpr const char* kCursorImages[] = {"images/hud/cursors/pointer_cursor",
                                         "images/hud/cursors/pickup_cursor",
                                         "images/hud/cursors/question_cursor",
                                         "images/hud/cursors/key_cursor",
                                         "images/hud/cursors/hammer_cursor",
                                         "images/hud/cursors/hammer_down_cursor",
                                         nullptr,
                                         "images/hud/cursors/hit_close_cursor",
                                         "images/hud/cursors/hit_open_cursor"};

constexpr const char* kResultsPicture = "images/mainmenu/statistic_menuparts/statistic_menu";
constexpr const char* kEndGamePage = "end_game.url";

bool Contains(const std::string& text, const char* part) {
  return text.find(part) != std::string::npos;
}

// A ".url" file names its page on a "URL=" line; a file holding just the
// address is taken as it stands.
std::string ReadPageAddress(const std::string& path) {
  std::ifstream file(path);
  std::string line, first;
  while (std::getline(file, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("URL=", 0) == 0) return line.substr(4);
    if (first.empty()) first = line;
  }
  return first;
}

}  // namespace

CGameApp* GetGameApp() {
  return static_cast<CGameApp*>(vantor::gVantorApp);
}

CGameApp::CGameApp()
    : mImages([this](const std::string& path, const vantor::ImageFiles& files) {
        return LoadCachedImage(path, files);
      }),
      mGreyImages([this](const std::string& path, const vantor::ImageFiles& files) {
        return LoadGreyImage(path, files);
      }) {
  mProductName = "Zorvik";
  mRegistryKey = "Zorvik";
  mProductVersion = "1.0";
  mWidth = 800;
  mHeight = 600;
  mIsWindowed = false;
  mCustomCursorsEnabled = true;
  // Numbers in data files are written with a decimal point.
  std::setlocale(LC_ALL, "C");
}

CGameApp::~CGameApp() {
  OpenEndGamePage();
  mResultsImage.reset();
  mBook = CBook();
  mBannerRows = CBannerRows();
  // Nothing may point into the caches once they go.
  for (int kind = 0; kind < vantor::NUM_CURSORS; ++kind) mCursorImages[kind] = nullptr;
  // A dialog still open stops its sounds as it goes, so it goes while the
  // application is whole (the engine's own clean-up comes too late for that).
  for (int id = DIALOG_LEVEL_STATISTICS; id <= DIALOG_MAP_BOSS_STATISTICS; ++id) CloseDialog(id);
  ProcessSafeDeleteList();
  if (mScreen != nullptr) {
    GetWidgetManager()->RemoveChildWidget(mScreen);
    delete mScreen;
    mScreen = nullptr;
  }
  if (mMouseWidget != nullptr) {
    GetWidgetManager()->RemoveChildWidget(mMouseWidget);
    delete mMouseWidget;
    mMouseWidget = nullptr;
  }
  for (vantor::SoundInstance* loop : {mSlowMotionLoop, mBeeBuzz, mPen, mScoreCounting, mCelebration}) {
    if (loop != nullptr) loop->Release();
  }
  mImages.Clear();
  mGreyImages.Clear();
}

void CGameApp::OpenEndGamePage() {
  if (!std::filesystem::exists(kEndGamePage)) return;
  std::string address = ReadPageAddress(kEndGamePage);
  if (!address.empty()) OpenBrowser(address, false);
}

void CGameApp::Init() {
  vantor::VantorAppBase::Init();
  if (mShutdown) return;
  mMusic = CMusicChannels(GetMusicInterface());

  // Decoding every picture is nearly all of the start-up: it begins at once,
  // beside the fonts, sounds and cursors loaded here (the display it makes
  // images for exists from the base's Init on).
  if (mAutoStartLoadingThread) StartLoadingThread();

  LoadGameSettings(mSettings);
  LoadFonts();
  LoadTexts();
  mProfiles = std::make_unique<CProfileStore>(vantor::GetAppDataFolder());
  // A read-only folder or a full disk keeps the last good save; the player
  // must know that what happens now is not being kept.
  mProfiles->SetSaveFailedHandler([this] {
    ShowMessageBox("Your progress cannot be saved in " + vantor::GetAppDataFolder() +
                       " (the folder is read-only or the disk is full). The last saved progress is kept; "
                       "make room or fix the folder and the next change is saved again.",
                   "Zorvik", vantor::MESSAGEBOX_WARNING);
  });
  mProfiles->LoadProfiles();
  LoadBook(mBook, mTexts, *this);
  LoadBannerRows(mBannerRows, *this);
  LoadSamples();
  for (const CSample& sample : kLateSamples) {
    if (GetSoundManager() != nullptr) GetSoundManager()->LoadSound(static_cast<int>(sample.mId), sample.mFile);
  }
  mSlowMotionLoop = MakeLoop(kSlowMotionLoop);
  LoadCursors();

  if (vantor::Image* statistics = GetImage(kResultsPicture)) {
    mResultsImage = std::make_unique<vantor::DDImage>(GetDisplay());
    mResultsImage->Create(statistics->GetWidth(), statistics->GetHeight());
  }
  SwitchScreen("data/loadscreen.xml");
}

void CGameApp::LoadSettings() {
  vantor::VantorAppBase::LoadSettings();
  bool colourSymbols = false;
  if (LoadSettingBool("ColorBlind", colourSymbols)) mColourSymbols = colourSymbols;
}

void CGameApp::SaveSettings() {
  vantor::VantorAppBase::SaveSettings();
  SaveSettingBool("ColorBlind", mColourSymbols);
}

// The window takes its title when it is created, so the text table is read
// just before that rather than after the fonts.
void CGameApp::CreateMainWindow() {
  LoadTexts();
  mTitle = mTexts.GetText(1);
  vantor::VantorAppBase::CreateMainWindow();
}

void CGameApp::LoadTexts() {
  if (mTextsLoaded) return;
  mTexts.Load();
  mTextsLoaded = true;
}

void CGameApp::LoadFonts() {
  vantor::FontResources resources;
  resources.mLoadImage = [this](const std::string& path) -> std::unique_ptr<vantor::Image> {
    return LoadImageFile(path, true);
  };
  // A missing font is an empty entry, not a message: its text is not drawn.
  resources.mShowError = [](const std::string&) {};
  for (size_t i = 0; i < mFonts.size(); ++i) {
    mFonts[i] = std::make_unique<vantor::ImageFont>(resources, kFontFiles[i]);
  }
}

void CGameApp::LoadSamples() {
  vantor::SoundManager* sounds = GetSoundManager();
  if (sounds == nullptr) return;
  for (const CSample& sample : kSamples) sounds->LoadSound(static_cast<int>(sample.mId), sample.mFile);
  for (int id = 29; id <= 38; ++id) sounds->LoadSound(id, FormatFrame("sounds/ice_damage_%.2i", id % 3));
  for (int id = 19; id <= 28; ++id) sounds->LoadSound(id, "sounds/ice_damage_01");
}

// The shared sequences are gathered by the loading thread once the preload
// holds their pictures (a matter of looking up some 500 names, which find
// their files on the way, a fraction of a second that play would otherwise
// spend at each effect's first showing); without a loading thread, as in the
// headless tools, when first asked for. The map is looked at under its lock,
// but a sequence is gathered outside it: the pictures it may still decode go
// under the display's lock, which the main thread holds while it draws.
const CFrameSequence& CGameApp::GetFrames(const std::string& pattern) {
  static const CFrameSequence kNone;
  for (const CSharedSequence& sequence : kFrameSequences) {
    if (pattern == sequence.mPattern) return SharedFrames(sequence.mPattern, sequence.mFirst, sequence.mLast);
  }
  return kNone;
}

const CFrameSequence& CGameApp::SharedFrames(const char* pattern, int first, int last) {
  {
    std::lock_guard<std::mutex> lock(mFramesLock);
    if (auto found = mFrameSequences.find(pattern); found != mFrameSequences.end()) return found->second;
  }
  CFrameSequence frames = LoadFrameSequence(*this, pattern, first, last);
  std::lock_guard<std::mutex> lock(mFramesLock);
  return mFrameSequences.try_emplace(pattern, std::move(frames)).first->second;
}

void CGameApp::GatherSharedSequences() {
  for (const CSharedSequence& sequence : kFrameSequences) {
    if (mShutdown) return;
    SharedFrames(sequence.mPattern, sequence.mFirst, sequence.mLast);
  }
  SharedFrames(kHammerSpellCursor, 1, kHammerFrameCount);
}

// The hammer-spell cursor's other frames come with the shared sequences.
void CGameApp::LoadCursors() {
  for (int kind = 0; kind < static_cast<int>(std::size(kCursorImages)); ++kind) {
    if (kCursorImages[kind] != nullptr) SetCentredCursorImage(kind, GetImage(kCursorImages[kind]));
  }
  SetCentredCursorImage(kHammerCursorKind, GetImage(FormatFrame(kHammerSpellCursor, 1)));
  SetCursor(CGameCursor::Pointer);
}

void CGameApp::LoadingThreadBody() {
  mBossLevels = ScanBossLevels();
  std::vector<std::string> pictures;
  FindFolderPictures("images", pictures);
  FindArchivedPictures(pictures);
  mNumLoadingThreadTasks = static_cast<int>(pictures.size());
  PreloadPictures(pictures);
  GatherSharedSequences();
  // The decoders' scratch memory, in the arenas of threads that have ended.
  vantor::ReturnFreeHeapPages();
}

// A picture of the folder tree goes by its path without the extension.
void CGameApp::FindFolderPictures(const std::string& folder, std::vector<std::string>& pictures) {
  vantor::PakFindData entry;
  vantor::PakFind* find = vantor::PakFindFirst((folder + "/*.*").c_str(), &entry);
  if (find == nullptr) return;
  do {
    if (mShutdown) break;
    if (entry.mIsHidden || entry.mFileName == "." || entry.mFileName == "..") continue;
    if (entry.mIsDirectory) {
      FindFolderPictures(folder + "/" + entry.mFileName, pictures);
    } else if (Contains(entry.mFileName, ".jpg") || Contains(entry.mFileName, ".png")) {
      pictures.push_back(folder + "/" + entry.mFileName.substr(0, entry.mFileName.rfind('.')));
    }
  } while (vantor::PakFindNext(find, &entry));
  vantor::PakEndFind(find);
}

// An archived picture goes by its stored name; the cache knows it for the
// same picture the game later asks for without the extension.
void CGameApp::FindArchivedPictures(std::vector<std::string>& pictures) {
  vantor::PakInterface* pak = vantor::PakInterface::Instance();
  if (pak == nullptr) return;
  for (const vantor::PakEntryInfo& entry : pak->ListArchivedFiles()) {
    const std::string& name = entry.mStoredName;
    if (Contains(name, ".PNG") || Contains(name, ".JPG") || Contains(name, ".png") || Contains(name, ".jpg")) {
      pictures.push_back(name);
    }
  }
}

// Decoding is nearly all of the start-up: every core decodes, this thread
// among them. The display copies are made later, on the main thread, when a
// picture is first drawn.
//
// The archive's pages are handed back every so many pictures: each file is
// read once, so the pages would otherwise sit in memory beside the pictures
// decoded from them (the whole archive by the end).
void CGameApp::PreloadPictures(const std::vector<std::string>& pictures) {
  constexpr size_t kPicturesPerRelease = 256;
  vantor::PakInterface* pak = vantor::PakInterface::Instance();
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i = next++; i < pictures.size() && !mShutdown; i = next++) {
      GetImage(pictures[i]);
      ++mCompletedLoadingThreadTasks;
      if (pak != nullptr && i % kPicturesPerRelease == kPicturesPerRelease - 1) pak->ReleasePages();
    }
  };
  const unsigned helpers = std::max(1u, std::thread::hardware_concurrency()) - 1;
  std::vector<std::thread> threads;
  for (unsigned i = 0; i < helpers; ++i) {
    threads.emplace_back([&work] {
      vantor::NameThisThread("decoding");
      work();
    });
  }
  work();
  for (std::thread& thread : threads) thread.join();
  if (pak != nullptr) pak->ReleasePages();
}

void CGameApp::OnLoadingComplete() {
  if (mShutdown) return;
  if (auto* loadScreen = dynamic_cast<CLoadScreen*>(mScreen)) {
    loadScreen->OnLoadingFinished();
  } else {
    SwitchScreen("data/mainmenu.xml");
  }
}

void CGameApp::UpdateTick() {
  vantor::VantorAppBase::UpdateTick();
  if (mMouseWidget != nullptr && !mMinimized) mMouseWidget->FollowFrame();
  if (!mActive) return;
  AdvanceHammerCursor();
  UpdateSlowMotionLoop();
}

void CGameApp::AdvanceHammerCursor() {
  if (mCursorNum != kHammerCursorKind) return;
  const CFrameSequence& frames = SharedFrames(kHammerSpellCursor, 1, kHammerFrameCount);
  const int before = static_cast<int>(mHammerFrame);
  mHammerFrame += kHammerFramesPerTick;
  if (mHammerFrame >= kHammerFrameCount) mHammerFrame -= kHammerFrameCount;
  const int now = static_cast<int>(mHammerFrame);
  if (now != before) SetCentredCursorImage(kHammerCursorKind, frames[static_cast<size_t>(now)]);
}

// The game's cursor pictures are drawn with the mouse position in their middle.
void CGameApp::SetCentredCursorImage(int kind, vantor::Image* image) {
  const vantor::Point centre = image != nullptr ? vantor::Point(image->GetWidth() / 2, image->GetHeight() / 2)
                                                : vantor::Point();
  SetCursorImage(kind, image, centre);
}

void CGameApp::UpdateSlowMotionLoop() {
  mSlowMotionVolume += mSlowMotionRequested ? 0.01f : -0.01f;
  mSlowMotionVolume = std::clamp(mSlowMotionVolume, 0.0f, 1.0f);
  mSlowMotionRequested = false;
  if (mSlowMotionLoop == nullptr) return;
  mSlowMotionLoop->SetVolume(mSlowMotionVolume);
  if (mSlowMotionVolume > 0.0f && !mSlowMotionLoop->IsPlaying()) {
    mSlowMotionLoop->Play(true, false);
  } else if (mSlowMotionVolume <= 0.0f && mSlowMotionLoop->IsPlaying()) {
    mSlowMotionLoop->Stop();
  }
}

void CGameApp::SetCursor(int kind) {
  vantor::VantorAppBase::SetCursor(mCustomCursorsEnabled ? kind : 0);
}

void CGameApp::SwitchScreen(const std::string& fileName, bool storyCheck) {
  const std::string target = storyCheck && mProfiles != nullptr
                                 ? ApplyStoryCheck(fileName, mProfiles->GetCurrentLevelFile())
                                 : fileName;
  vantor::WidgetManager* widgets = GetWidgetManager();
  if (mScreen != nullptr) {
    widgets->RemoveChildWidget(mScreen);
    DeferDelete(mScreen);
    mScreen = nullptr;
  }
  std::unique_ptr<CBaseBoard> screen = CreateScreen(target, *this);
  if (mMouseWidget == nullptr) {
    mMouseWidget = new CMouseWidget();
    mMouseWidget->SetBounds(0, 0, mWidth, mHeight);
    widgets->AddChildWidget(mMouseWidget);
  }
  screen->SetBounds(0, 0, mWidth, mHeight);
  mScreen = screen.release();
  widgets->AddChildWidget(mScreen);
  widgets->SetFocus(mScreen);
}

bool CGameApp::IsDialogOpen(int dialogId) {
  return FindDialog(dialogId) != nullptr;
}

void CGameApp::OpenDialog(std::unique_ptr<vantor::Dialog> dialog) {
  if (dialog == nullptr) return;
  // The registry owns every dialog from here on and deletes it when closed.
  vantor::Dialog* registered = dialog.release();
  RegisterDialog(registered->mId, registered);
  GetWidgetManager()->SetFocus(registered);
}

void CGameApp::OpenOptionsDialog() {
  if (mScreen != nullptr) OpenDialog(MakeOptionsDialog(*this, *mScreen));
}

void CGameApp::OpenBookDialog() {
  if (mScreen != nullptr) OpenDialog(MakeBookDialog(*this, *mScreen));
}

void CGameApp::OpenUserManagerDialog() {
  OpenDialog(MakeUserManagerDialog(*this, mHeight));
}

void CGameApp::OpenCreateUserDialog() {
  OpenDialog(MakeCreateUserDialog(*this, mHeight));
}

void CGameApp::OpenDeleteUserDialog(const std::wstring& profileName) {
  OpenDialog(MakeDeleteUserDialog(*this, profileName, mHeight));
}

void CGameApp::ShowResultDialog(const CGameResult& result, CResultListener& listener) {
  OpenDialog(MakeResultDialog(*this, result, listener));
}

std::unique_ptr<vantor::DDImage> CGameApp::LoadCachedImage(const std::string& path,
                                                           const vantor::ImageFiles& files) {
  std::unique_ptr<vantor::DDImage> image = vantor::LoadDisplayImage(GetDisplay(), path, files, true);
  if (image != nullptr) image->SetPurgeBits(true);
  return image;
}

std::unique_ptr<vantor::DDImage> CGameApp::LoadGreyImage(const std::string& path, const vantor::ImageFiles& files) {
  std::unique_ptr<vantor::DDImage> image = vantor::LoadDisplayImage(GetDisplay(), path, files, true);
  if (image == nullptr) return nullptr;
  if (uint32_t* bits = image->GetBits()) {
    MakeGrey(bits, static_cast<size_t>(image->GetWidth()) * static_cast<size_t>(image->GetHeight()));
    image->BitsChanged();
  }
  image->SetPurgeBits(true);
  return image;
}

vantor::Image* CGameApp::GetImage(const std::string& path) {
  return mImages.Get(path);
}

vantor::Image* CGameApp::GetGreyImage(const std::string& path) {
  return mGreyImages.Get(path);
}

void CGameApp::PlaySoundFile(const std::string& path) {
  vantor::SoundManager* sounds = GetSoundManager();
  if (sounds == nullptr) return;
  int id = sounds->LoadSound(path);
  if (id < 0) return;
  if (vantor::SoundInstance* instance = sounds->GetSoundInstance(id)) instance->Play(false, true);
}

vantor::SoundInstance* CGameApp::MakeLoop(const std::string& file) {
  vantor::SoundManager* sounds = GetSoundManager();
  if (sounds == nullptr) return nullptr;
  int id = sounds->LoadSound(file);
  return id < 0 ? nullptr : sounds->GetSoundInstance(id);
}

void CGameApp::StartBeeBuzz() {
  if (mBeeBuzz == nullptr) mBeeBuzz = MakeLoop(kBeeBuzzLoop);
  StartLoop(mBeeBuzz);
}

void CGameApp::StartPenSound() {
  if (mPen == nullptr) mPen = MakeLoop(kPenSound);
  StartLoop(mPen);
}

void CGameApp::StartLoop(vantor::SoundInstance* loop) {
  if (loop != nullptr && !loop->IsPlaying()) loop->Play(true, false);
}

void CGameApp::StopLoop(vantor::SoundInstance* loop) {
  if (loop != nullptr) loop->Stop();
}

vantor::SoundInstance** CGameApp::LoopingSample(CSound id) {
  if (id == CSound::ScoreCounting) return &mScoreCounting;
  if (id == CSound::Celebration) return &mCelebration;
  return nullptr;
}

void CGameApp::StartLoopingSound(CSound id) {
  vantor::SoundInstance** loop = LoopingSample(id);
  if (loop == nullptr || GetSoundManager() == nullptr) return;
  if (*loop == nullptr) *loop = GetSoundManager()->GetSoundInstance(static_cast<int>(id));
  StartLoop(*loop);
}

void CGameApp::StopLoopingSound(CSound id) {
  if (vantor::SoundInstance** loop = LoopingSample(id)) StopLoop(*loop);
}

}  // namespace zorvik
