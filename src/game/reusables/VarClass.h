#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/platform/Services.h"
#include "engine/platform/Settings.h"
#include "game/reusables/saved/DeviceProfile.h"
#include "game/reusables/saved/SavedGame.h"
#include "game/rules/AdvertBreaks.h"
#include "game/rules/Queues.h"
#include "game/rules/Stations.h"

namespace zest {

class Clip;
class PausableLevel;
class Runtime;
class adsClass;
class analyticsAs;
class connectClass;
class rateAppClass;
class saveDataServerClass;
class socialClass;
class videoReward;

/// The record that all modules share: the services, the stores, who is playing, and the values that one
/// component leaves for the next. It lives in memory only, and owns none of the objects that it refers to.
struct VarClass {
    static constexpr std::string_view kInLobby = "main";
    static constexpr std::string_view kInLevel = "level";

    /// Throws until the title has opened one.
    SavedGame& saved() { return saveDataObject.value(); }

    Runtime& runtime;
    Services services;
    Settings settings;

    // Stores and services.
    DeviceProfile _gamePlay;
    std::optional<SavedGame> saveDataObject;
    Ref<connectClass> saveServerDataObject;  // the server mirror, once it has loaded
    Ref<saveDataServerClass> _saveDataServer;
    Ref<analyticsAs> analyticsEv;
    Ref<socialClass> fbVar;
    Ref<videoReward> videoEv;
    Ref<adsClass> adsEv;
    Ref<rateAppClass> rateAppVar;

    // The player and the switches.
    std::string _appID;
    std::string _idLog;  // the player key, which names the saved game
    std::string _email;
    bool _loginBol = false;              // signed in with Facebook
    bool _saveDataBol = false;           // the server mirror has been loaded
    int _vol = 0;                        // music, 1 on or 0 off
    int _volE = 0;                       // effects, likewise
    int _tipInter = kInterstitialBreak;  // kind of the next advert break
    int _tipInterLoad = kDrawnBreak;     // the kind that the settings file asks for
    bool _videoBol = false;              // a rewarded video is loaded

    // Module roots and shared clips.
    Ref<Clip> _moreGames;
    Ref<Clip> _mcRootAll;  // the title's root, under everything
    Ref<Clip> _mcRoot;     // the lobby's root
    Ref<Clip> _mcExit;     // the exit popup, while it is up
    Ref<Clip> _mcPunctaj;  // the coin counter
    Ref<PausableLevel> bbLevel;

    // What was just earned.
    int _valXP = 0;
    int _doubledXP = 0;  // the part of `_valXP` that a video has doubled already
    int _nrCoins = 0;    // by the latest customer or prize
    int _baniG = 0;      // coins won in the open bonus game

    // Stations and their customers.
    int _map = 1;
    std::array<int, kStationCount> _arrNrClientiStatie{};                // customers waiting
    std::array<int, kStationCount> _arrTimpAparitie{};                   // seconds to the next arrival
    std::array<Queue, kStationCount> _arrOrdineClienti = firstQueues();  // who comes in which order
    int _nrCliente = 0;  // visits: returns from a level in this run
    int _statie = 0;     // station: its position on the map in the lobby, its index once it is entered
    int _client = 0;     // the look of the customer being served

    // The order and the served dish. The last four are the snapshot that the share popup redraws.
    std::vector<ItemCode> _arrReteta;    // recipe: the order
    std::vector<ItemCode> _arrElemPuse;  // items placed
    int _gresit = 0;                     // mistakes
    int _frameCoca = 0;                  // frame of the dough, or whatever else is the dish's base
    std::vector<int> _arrValueElem;
    std::vector<int> _arrFrameElem;
    std::vector<Point> _arrPozElem;

    // What has sent the player to the shop. Either leads straight to a list of goods.
    bool _statieBol = false;    // one station, for its levels
    bool _shopTaskBol = false;  // the current task

    // The choice that the shop hands over.
    int _cat = 0;           // tab
    int _tmpElem = 0;       // sub-list
    int _tmpOb = 0;         // entry
    int _pretOb = 0;        // price
    std::string _tipOb;     // an item is paid by "bani" (coins) or "video"
    bool _bolShop = false;  // the shop has closed with a choice
    int _frameAnt = 0;      // the frame before a preview

    // Modes.
    bool _statieTaskBol = false;   // a customer was served, so the task is checked again
    bool _bolExit = false;         // the back key opens the exit popup rather than the level's menu
    bool _finLevel = false;        // a level has just ended through its own exits
    std::string _modul{kInLobby};  // where the player is
};

/// Sends the saved game to the server, if this player has a mirror there.
void saveToMirror(VarClass& vars);
/// The whole save step: the mirror, then the device.
void saveGame(VarClass& vars);
/// Shows the saved balance on the coin counter.
void showCoins(VarClass& vars);
/// Changes the balance, downwards for a price, and shows it. A price beyond the balance is a fault of the
/// caller.
void addCoins(VarClass& vars, int coins);

}  // namespace zest
