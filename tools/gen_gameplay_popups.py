#!/usr/bin/env python3
"""Writes assets/scenes/parts/GamePlayPopUps.scene: the kitchen's pop-ups,
spliced as the children of "Canvas/PopUps" of the kitchen scene. Laid out for
the 1920x1080 reference screen: centred panels over a dimmed kitchen.

Run from anywhere: python3 tools/gen_gameplay_popups.py
"""
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
POPUPS = "Canvas/PopUps"
WHITE = "1,1,1,1"
DARK = "0.22,0.14,0.08,1"
GREY = "0.5,0.5,0.5,1"
# What a pop-up lays over the kitchen behind it (the menus' pop-ups use the same).
DIM = "0,0,0,0.55"


class Out:
    def __init__(self):
        self.lines = []
        self.depth = 0

    def line(self, text):
        self.lines.append("  " * self.depth + text)

    def obj(self, name, rect=None, inactive=False, alpha=None):
        self.line(f"object {name}" + (" inactive" if inactive else ""))
        self.depth += 1
        if rect:
            self.line(f"rect {rect}")
        if alpha is not None:
            self.line(f"alpha {alpha}")
        return self

    def end(self):
        self.depth -= 1

    def comp(self, kind, **fields):
        self.line(f"+ {kind}")
        self.depth += 1
        for k, v in fields.items():
            if isinstance(v, list):
                for item in v:
                    self.line(f"{k} = {item}")
            else:
                self.line(f"{k} = {v}")
        self.depth -= 1

    def image(self, name, rect, sprite, color=None, inactive=False, raycast=False):
        self.obj(name, rect, inactive)
        f = {"sprite": sprite}
        if color:
            f["color"] = color
        if not raycast:
            f["raycastTarget"] = "false"
        self.comp("Image", **f)
        self.end()

    def label(self, name, rect, text, size=44, color=DARK, bold=False, outline=None, align=None):
        self.obj(name, rect)
        self.text(text, size, color, bold, outline, align)
        self.end()

    def text(self, text, size=44, color=DARK, bold=False, outline=None, align=None):
        f = {"text": text, "fontSize": size, "color": color}
        if bold:
            f["bold"] = "true"
        if outline:
            f["outline"] = "true"
            f["outlineColor"] = outline
        if align:
            f["alignment"] = align
        self.comp("Text", **f)

    def button(self, name, rect, caption, clicks, sprite="ui/button_green", size=44, interactable=True):
        self.obj(name, rect)
        self.comp("Image", sprite=sprite)
        f = {"onClick": clicks}
        if not interactable:
            f["interactable"] = "false"
        self.comp("Button", **f)
        if caption:
            self.obj("Label", "stretch")
            self.text(caption, size, WHITE, bold=True, outline="0.1,0.3,0.05,1")
            self.end()
        self.end()


def panel(o, name, size, inactive=True, controller="Panel"):
    """A pop-up: fills PopUps, dims the kitchen, and centres its content."""
    o.obj(name, "stretch", inactive)
    o.comp("Menu")
    o.comp("Animator", controller=controller)
    o.image("Dim", "stretch", "ui/white", DIM, raycast=True)
    o.obj("AnimationHolder", f"anchor=0.5,0.5 size={size}")


def header(o, title_name, title, width=820):
    o.obj("HeaderHolder", f"anchor=0.5,1 pivot=0.5,0.5 pos=0,-10 size={width},120")
    o.comp("Image", sprite="ui/panel_header", raycastTarget="false")
    o.label(title_name, "stretch", title, 58, WHITE, bold=True, outline="0.35,0.12,0.02,1")
    o.end()


def close(name):
    return f"Canvas MenuManager ClosePopUpMenu {POPUPS}/{name}"


def leave(msg):
    return f"LevelGenerator LevelGenerator StartLoadingSceneFromGameplay {msg}"


START = [
    "LevelGenerator LevelGenerator StartGame",
    "LevelGenerator LevelGenerator StartGameChange",
]
RUNNING = "Canvas MenuManager ChangePopUpType 1"


def goal_popup(o, boost_ops):
    panel(o, "PopUpGoal", "1100,800")
    o.obj("Body", "stretch")
    o.comp("Image", sprite="ui/panel")
    header(o, "TextHeaderGoalLevel", "关卡 1")
    o.obj("ContentHolder", "anchor=0.5,0.5 pos=0,10 size=1000,520")
    o.label("GoalCaption", "pos=-250,200 size=260,70", "目标", 50, DARK, bold=True)
    o.obj("GoalValue", "pos=40,200 size=320,80")
    o.image("GoalCoin", "anchor=0,0.5 pos=30,0 size=64,64", "ui/coin")
    o.label("StartGoalText", "pos=30,0 size=220,80", "0", 58, DARK, bold=True)
    o.end()
    o.obj("CoinsHolder", "pos=360,200 size=240,70")
    o.comp("Animator", controller="PopUpCoins")
    o.image("CoinsBG", "stretch", "ui/coins_bg")
    o.image("CoinIcon", "anchor=0,0.5 pos=36,0 size=56,56", "ui/coin")
    o.label("NumberOfCoinsGoal", "pos=24,0 size=170,60", "0", 40, WHITE, bold=True, outline="0.3,0.2,0.05,1")
    o.end()
    o.label("BoostsCaption", "pos=0,100 size=800,56", "开局加成", 40, DARK)
    o.obj("PowerslHolder", "pos=0,-90 size=960,300")
    boosts = [
        ("BoostHint", "ui/boost_hint", "提示", "1000", boost_ops[0]),
        ("BoostTipMaster", "ui/boost_tip_master", "小费大师", "1500", boost_ops[1]),
        ("BoostHappyTime", "ui/boost_happy_time", "欢乐时光", "800", boost_ops[2]),
    ]
    for i, (name, sprite, title, price, op) in enumerate(boosts):
        # Child order matters: 0 picture and button, 1 name, 2 price, 3 lock, 4 bought mark.
        o.obj(name, f"pos={(i - 1) * 310},0 size=280,300")
        clicks = [f"LevelGenerator LevelGenerator {op}"] if op else []
        o.obj("BoostButton", "pos=0,50 size=170,170")
        o.comp("Image", sprite=sprite, color=GREY)
        f = {"interactable": "false"}
        if clicks:
            f["onClick"] = clicks
        o.comp("Button", **f)
        o.end()
        o.label("BoostName", "pos=0,-60 size=280,48", title, 36, DARK, bold=True)
        o.label("BoostPrice", "pos=0,-110 size=280,48", price, 38, GREY, bold=True)
        o.image("BoostLock", "pos=0,50 size=96,96", "ui/lock")
        o.image("BoostBought", "pos=70,120 size=70,70", "ui/boost_bought", inactive=True)
        o.end()
    o.end()  # PowerslHolder
    o.end()  # ContentHolder
    o.button("ButtonStart", "anchor=0.5,0 pos=0,80 size=360,116", "开始",
             START + [close("PopUpGoal"), RUNNING], size=52)
    o.end()  # Body
    o.end()  # AnimationHolder
    o.end()  # PopUpGoal


def unlocked_popup(o):
    panel(o, "PopUpUnlocked", "1000,720")
    o.obj("Body", "stretch")
    o.comp("Image", sprite="ui/panel")
    header(o, "TextHeader", "新物品！")
    o.obj("ContentHolder", "anchor=0.5,0.5 pos=0,10 size=900,440")
    o.obj("ItemBG", "pos=0,90 size=240,240")
    o.comp("Image", sprite="ui/unlock_glow", raycastTarget="false")
    o.image("Item", "anchor=0.5,0.5 size=190,190", "ui/empty")
    o.end()
    o.obj("TextBG", "pos=0,-120 size=860,170")
    o.comp("Image", sprite="ui/text_bg", raycastTarget="false")
    o.label("TextMessage", "stretch", "", 38, DARK)
    o.end()
    o.end()
    o.button("ButtonContinue", "anchor=0.5,0 pos=0,80 size=340,110", "继续",
             ["Canvas MenuManager CloseUnlockedPopUpAndStartGoalPopUp"])
    o.end()
    o.end()
    o.end()


def message_popup(o):
    # The start pop-up of the championship and the time attack.
    panel(o, "PopUpMessage", "1000,640")
    o.obj("Body", "stretch")
    o.comp("Image", sprite="ui/panel")
    header(o, "TextHeader", "")
    o.obj("ContentHolder", "anchor=0.5,0.5 pos=0,20 size=900,300")
    o.obj("TextBG", "stretch")
    o.comp("Image", sprite="ui/text_bg", raycastTarget="false")
    o.label("TextMessage", "stretch", "", 42, DARK)
    o.end()
    o.end()
    o.button("ButtonStart", "anchor=0.5,0 pos=0,80 size=340,110", "开始",
             START + [close("PopUpMessage"), RUNNING], size=52)
    o.end()
    o.end()
    o.end()


def pause_popup(o):
    panel(o, "PopUpPause", "900,760")
    o.obj("Body", "stretch")
    o.comp("Image", sprite="ui/panel")
    header(o, "TextHeader", "暂停")
    o.obj("ButtonsHolder", "anchor=0.5,0.5 pos=0,-40 size=600,520")
    o.button("ButtonResume", "pos=0,160 size=460,120", "继续",
             ["LevelTimer LevelTimer SetGameActive", close("PopUpPause"), RUNNING], size=50)
    o.button("ButtonRestart", "pos=0,10 size=460,120", "重新开始", [leave("restart")], size=50)
    o.button("ButtonHome", "pos=0,-140 size=460,120", "主页", [leave("home")], size=50)
    o.end()
    o.end()
    o.end()
    o.end()


def scores(o, kind):
    o.obj("ScoreHolder", "anchor=0.5,0.5 pos=0,-40 size=800,260")
    rows = [("食材：", f"IngredientsScore{kind}Text"), ("小费：", f"TipsScore{kind}Text"), ("目标：", f"GoalFinal{kind}Text")]
    for i, (caption, name) in enumerate(rows):
        y = 85 - i * 85
        o.label(f"{name}Caption", f"pos=-180,{y} size=320,70", caption, 42, DARK, bold=True, align="MiddleRight")
        o.label(name, f"pos=230,{y} size=420,70", "0", 46, DARK, bold=True, align="MiddleLeft")
    o.end()


def win_menu(o):
    panel(o, "WinMenu", "1100,860")
    o.obj("WinHolder", "stretch")
    o.obj("AnimationHolder", "stretch")
    o.comp("Animator", controller="PopUpWin")
    o.comp("AnimEvents")
    o.image("Body", "stretch", "ui/panel", raycast=True)
    header(o, "TextHeader", "完成！")
    o.obj("StarsHolder", "anchor=0.5,1 pos=0,-210 size=700,200")
    for i, x in enumerate((-220, 0, 220)):
        o.image(f"StarEmpty{i + 1}", f"pos={x},{0 if i == 1 else -20} size=180,180", "ui/star_empty")
    for i, x in enumerate((-220, 0, 220)):
        o.obj(f"Star{i + 1}Holder", f"pos={x},{0 if i == 1 else -20} size=180,180")
        o.image("Star", "stretch", "ui/star_full")
        o.end()
    o.end()
    scores(o, "Win")
    o.obj("ButtonsHolder", "anchor=0.5,0 pos=0,100 size=700,130")
    o.button("ButtonHome", "pos=-208,-2.6 size=180,120", "主页", [leave("home")], size=40)
    o.image("ButtonRestartBG", "pos=0,-2.6 size=200,140", "ui/button_glow")
    o.button("ButtonRestart", "pos=0,-2.6 size=180,120", "重来", [leave("restart")], size=40)
    o.button("ButtonNext", "pos=208,-2.6 size=180,120", "下一关", [leave("next")], size=40)
    o.end()
    o.obj("SparklesMain", "anchor=0.5,1 pos=0,-200 size=900,300", inactive=True)
    o.comp("ParticleSystem", sprite="ui/sparkle", color="1,0.95,0.5,1", rate="30")
    o.end()
    o.end()  # AnimationHolder
    o.end()  # WinHolder
    o.end()  # AnimationHolder
    o.end()  # WinMenu


def lose_menu(o):
    panel(o, "LoseMenu", "1000,760")
    o.obj("Body", "stretch")
    o.comp("Image", sprite="ui/panel")
    header(o, "TextHeader", "未达到目标")
    o.image("LoseIcon", "anchor=0.5,1 pos=0,-190 size=140,140", "ui/lose_face")
    scores(o, "Lose")
    o.obj("ButtonsHolder", "anchor=0.5,0 pos=0,100 size=600,130")
    o.button("ButtonHome", "pos=-130,0 size=220,120", "主页", [leave("home")], size=44)
    o.button("ButtonRestart", "pos=130,0 size=220,120", "重来", [leave("restart")], size=44)
    o.end()
    o.end()
    o.end()
    o.end()


def time_attack_end(o):
    panel(o, "TimeAttackEndMenu", "1000,700")
    o.obj("Body", "stretch")
    o.comp("Image", sprite="ui/panel")
    header(o, "TextHeader", "时间到！")
    o.label("TimeAttackCaption", "anchor=0.5,0.5 pos=0,110 size=800,70", "本次收入", 44, DARK, bold=True)
    o.obj("FinalHolder", "anchor=0.5,0.5 pos=0,10 size=460,110")
    o.image("FinalCoin", "anchor=0,0.5 pos=60,0 size=84,84", "ui/coin")
    o.label("TimeAttackFinalText", "pos=40,0 size=320,110", "0", 72, DARK, bold=True)
    o.end()
    o.obj("ButtonsHolder", "anchor=0.5,0 pos=0,100 size=600,130")
    o.button("ButtonHome", "pos=-130,0 size=220,120", "主页", [leave("home")], size=44)
    o.button("ButtonRestart", "pos=130,0 size=220,120", "重来", [leave("restart")], size=44)
    o.end()
    o.end()
    o.end()
    o.end()


def championship_menu(o):
    # The championship's result: a waiting panel while the judges decide, then
    # the leaderboard with the player's burger and two rivals'.
    panel(o, "ChefChampionshipMenu", "1560,940")
    o.obj("ChampionshipLeaderBoard", "stretch")
    o.comp("Animator", controller="ChampionshipLeaderBoard")
    o.image("Body", "stretch", "ui/panel", raycast=True)
    header(o, "TextHeader", "锦标赛排名", width=900)
    places = [("FirstPlaceHolder", "ui/place_first", "ui/podium_first", 0, 40, "你", "+500"),
              ("SecondPlaceHolder", "ui/place_second", "ui/podium_second", -500, 0, "", "+100"),
              ("ThirdPlaceHolder", "ui/place_third", "ui/podium_third", 500, -30, "", "+50")]
    for n, (name, badge, podium, x, lift, player, prize) in enumerate(places):
        o.obj(name, f"anchor=0.5,0.5 pos={x},{lift - 20} size=440,640")
        o.image("Podium", "anchor=0.5,0 pivot=0.5,0 pos=0,0 size=400,170", podium)
        o.label("Prize", "anchor=0.5,0 pivot=0.5,0 pos=0,20 size=300,70", prize, 48, WHITE, bold=True,
                outline="0.35,0.2,0.02,1")
        o.obj("FoodHolder", "anchor=0.5,0 pivot=0.5,0 pos=0,170 size=400,380")
        o.image("PlateBG", "anchor=0.5,0 pivot=0.5,0 pos=-40,0 size=270,80", "world1/plate")
        o.obj("DeliveryHolderPlace", "anchor=0.5,0 pivot=0.5,0 pos=-40,30 size=230,300")
        for i in range(10):
            o.obj(f"PlaceItem{i + 1}", f"anchor=0.5,0 pivot=0.5,0 pos=0,{i * 24} size=210,64")
            o.comp("Image", sprite="ui/empty", preserveAspect="true", raycastTarget="false")
            o.end()
        o.end()
        o.obj("DeliverySideFoodHolderPlace", "anchor=1,0 pivot=1,0 pos=0,0 size=90,360")
        for i in range(4):
            o.obj(f"PlaceSideFood{i + 1}", f"anchor=0.5,0 pivot=0.5,0 pos=0,{i * 86} size=80,80")
            o.comp("Image", sprite="ui/empty", preserveAspect="true", raycastTarget="false")
            o.end()
        o.end()
        o.end()  # FoodHolder
        o.image("PlaceBadge", "anchor=0.5,1 pivot=0.5,1 pos=-150,0 size=110,110", badge)
        o.label(f"Name{n + 1}", "anchor=0.5,1 pivot=0.5,1 pos=40,-20 size=300,70", player, 44, DARK, bold=True)
        o.end()
    o.button("ButtonHome", "anchor=0.5,0 pos=0,-30 size=300,110", "主页", [leave("home")], size=46)
    o.end()  # ChampionshipLeaderBoard
    o.obj("WaitingForJudgesHolder", "stretch", inactive=True)
    o.comp("Animator", controller="ChampionshipWaiting")
    o.comp("AnimEvents")
    o.image("Body", "stretch", "ui/panel", raycast=True)
    o.image("Judges", "anchor=0.5,0.5 pos=0,90 size=720,400", "ui/judges")
    o.label("WaitingText", "anchor=0.5,0.5 pos=0,-220 size=1000,90", "评委正在品尝你的汉堡……", 52, DARK, bold=True)
    o.end()
    o.end()  # AnimationHolder
    o.end()  # ChefChampionshipMenu


def shop_holder(o):
    # The kitchen's small shop: a video for coins. The back key opens it in the
    # championship after its message pop-up was closed by the back key.
    panel(o, "ShopHolder", "1000,700")
    o.obj("Body", "stretch")
    o.comp("Image", sprite="ui/panel")
    header(o, "TextHeader", "商店")
    o.obj("CoinsRow", "anchor=0.5,0.5 pos=0,130 size=420,90")
    o.image("CoinIcon", "anchor=0,0.5 pos=50,0 size=76,76", "ui/coin")
    o.label("CoinShopText", "pos=40,0 size=260,90", "0", 56, DARK, bold=True)
    o.end()
    o.image("VideoPack", "anchor=0.5,0.5 pos=-170,-40 size=200,200", "ui/coins_pack")
    o.button("ButtonVideo", "anchor=0.5,0.5 pos=150,-40 size=380,120", "看视频 +100",
             ["Canvas MenuManager PlayButtonSound", "Canvas MenuManager GetCoins"], size=42)
    o.button("ButtonClose", "anchor=0.5,0 pos=0,70 size=300,110", "返回",
             ["LevelTimer LevelTimer SetGameActive", close("ShopHolder"), RUNNING], size=46)
    o.end()
    o.end()
    o.end()


def loading(o):
    # Shown when the kitchen loads (its curtain down); the shift set-up lifts
    # the curtain, whose end switches this pop-up off (TurnOfLoading); leaving
    # the shift drops it again and loads the next scene.
    o.obj("LoadingHolder", "stretch")
    o.comp("Menu")
    o.comp("Animator", controller="LoadingPanel")
    o.comp("AnimEvents")
    o.obj("LoadingHolder", "stretch")
    o.obj("AnimationHolder", "stretch")
    o.comp("Animator", controller="LoadingGameplay")
    o.comp("AnimEvents")
    o.image("CurtainBG", "stretch", "ui/loading_bg", raycast=True)
    o.image("CurtainLogo", "anchor=0.5,0.5 pos=0,60 size=520,360", "ui/logo_burger")
    o.label("LoadingText", "anchor=0.5,0.5 pos=0,-200 size=600,80", "加载中…", 48, WHITE, bold=True,
            outline="0.3,0.15,0.05,1")
    o.end()
    o.end()
    o.end()


def write(boost_ops=("ActivateHintPowerUp", "ActivateTipMasterPowerUp", "ActivateHappyTimePowerUp")):
    o = Out()
    o.lines += [
        "# Generated by tools/gen_gameplay_popups.py: edit the generator, not this file.",
        "# The kitchen's pop-ups, the children of \"Canvas/PopUps\". Each panel is a Menu",
        "# whose Animator opens and closes on the bool IsOpen. The loading curtain",
        "# comes last so that it covers every other pop-up.",
    ]
    goal_popup(o, boost_ops)
    unlocked_popup(o)
    message_popup(o)
    pause_popup(o)
    win_menu(o)
    lose_menu(o)
    time_attack_end(o)
    championship_menu(o)
    shop_holder(o)
    loading(o)
    assert o.depth == 0, o.depth
    path = os.path.join(ROOT, "assets/scenes/parts/GamePlayPopUps.scene")
    with open(path, "w") as f:
        f.write("\n".join(o.lines) + "\n")


if __name__ == "__main__":
    write()
