#!/usr/bin/env python3
"""Writes the customer figure: assets/scenes/parts/CustomerFigure.scene (the
jointed figure, its 21 looks and 43 image slots) and
assets/animations/CustomerFigure.anim (its state machine).

Run from anywhere: python3 tools/gen_customer_figure.py
"""
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LOOKS = 21

# One look's pictures, in CharacterChanger::CharacterStruct order.
LOOK_FIELDS = [
    "head", "body", "upperArm", "lowerArm", "neck", "fist1", "fist2", "leg",
    "eyeOutlineNormal", "eyeWhiteNormal", "eyeOutlineMad", "eyeWhiteMad",
    "eyeLidOpen", "eyeLidClosed", "mouthSad", "mouthNormal", "mouthMad",
    "mouthHappy", "eyeBall", "eyeBag", "eyeBrown", "nose", "whiteCircle",
    "downAccessory", "upAccessory",
]

# The figure, drawn back to front. Each entry: (name, slot field or None,
# look field for the picture or None, x, y, w, h, rotation, children).
# Positions are offsets from the parent's centre, y up, in reference pixels.
def eye(side, kind):
    sx = 55 if side == "Right" else -55
    if kind == "Normal":
        parts = [
            (f"Eye{side}WhiteNormal", "eyeWhiteNormal", 0, 0, 62, 62),
            (f"EyeBall{side}Normal", "eyeBall", 0, -2, 28, 28),
            (f"Eye{side}OutlineNormal", "eyeOutlineNormal", 0, 0, 68, 68),
            (f"EyeClosed{side}1Normal", "eyeLidOpen", 0, 22, 70, 30),
            (f"EyeClosed{side}2Normal", "eyeLidClosed", 0, 0, 70, 68),
        ]
    else:
        parts = [
            (f"Eye{side}WhiteMad", "eyeWhiteMad", 0, 0, 62, 56),
            (f"EyeBall{side}Mad", "eyeBall", 0, -4, 26, 26),
            (f"Eye{side}OutlineMad", "eyeOutlineMad", 0, 0, 68, 62),
            (f"EyeBrow{side}Mad", "eyeBrown", 0, 44, 84, 26),
            (f"EyeBag{side}Mad", "eyeBag", 0, -38, 64, 20),
        ]
    children = [(n, n, f, x, y, w, h, 0, []) for n, f, x, y, w, h in parts]
    return (f"Eye{side}{kind}", None, None, sx, 25, 100, 100, 0, children)


def arm(side):
    sx = -150 if side == "Left" else 150
    return (f"Arm{side}", None, None, sx, 10, 80, 260, 0, [
        (f"UpperArm{side}", f"upperArm{side}", "upperArm", 0, 60, 56, 120, 0, []),
        (f"LowerArm{side}", f"lowerArm{side}", "lowerArm", 0, -40, 50, 110, 0, []),
        (f"Hand{side}", f"hand{side}", "fist1", 0, -110, 64, 64, 0, []),
        (f"Hand{side}2", f"hand{side}2", "fist2", 0, -110, 64, 64, 0, []),
    ])


FIGURE = [
    ("Shadows", None, None, 0, -300, 320, 60, 0, [
        ("ShadowBig", "shadowBig", "whiteCircle", 0, 0, 300, 50, 0, []),
        ("ShadowSmallLeft", "shadowSmallLeft", "whiteCircle", -80, 4, 100, 28, 0, []),
        ("ShadowSmallRight", "shadowSmallRight", "whiteCircle", 80, 4, 100, 28, 0, []),
    ]),
    ("LegLeft", "legLeft", "leg", -50, -215, 70, 160, 0, []),
    ("LegRight", "legRight", "leg", 50, -215, 70, 160, 0, []),
    arm("Left"),
    arm("Right"),
    ("Body", "body", "body", 0, -40, 240, 260, 0, [
        ("DownAccessory", "downAccessory", "downAccessory", 0, 80, 130, 90, 0, []),
    ]),
    ("Neck", "neck", "neck", 0, 100, 80, 50, 0, []),
    ("HeadBG", None, None, 0, 215, 280, 280, 0, [
        ("Head", "head", "head", 0, 0, 260, 270, 0, []),
        ("EyesNormal", None, None, 0, 0, 280, 280, 0, [eye("Right", "Normal"), eye("Left", "Normal")]),
        ("EyesMad", None, None, 0, 0, 280, 280, 0, [eye("Right", "Mad"), eye("Left", "Mad")]),
        ("Nose", "nose", "nose", 0, -15, 44, 44, 0, []),
        ("Mouths", None, None, 0, -75, 120, 60, 0, [
            ("MouthSad", "mouthSad", "mouthSad", 0, 0, 110, 50, 0, []),
            ("MouthNormal", "mouthNormal", "mouthNormal", 0, 0, 110, 50, 0, []),
            ("MouthMad", "mouthMad", "mouthMad", 0, 0, 110, 50, 0, []),
            ("MouthHappy", "mouthHappy", "mouthHappy", 0, 0, 110, 50, 0, []),
        ]),
        ("UpAccessory", "upAccessory", "upAccessory", 0, 140, 260, 130, 0, []),
        ("ParticlesHolder", None, None, 0, 0, 280, 280, 0, []),
    ]),
]

# CharacterChanger::CharacterSprites order.
SLOT_ORDER = [
    "head", "body", "neck", "upperArmLeft", "upperArmRight", "lowerArmLeft",
    "lowerArmRight", "handLeft", "handLeft2", "handRight", "handRight2",
    "legRight", "legLeft", "EyeRightWhiteNormal", "EyeBallRightNormal",
    "EyeRightOutlineNormal", "EyeClosedRight1Normal", "EyeClosedRight2Normal",
    "EyeRightWhiteMad", "EyeBallRightMad", "EyeRightOutlineMad",
    "EyeBrowRightMad", "EyeBagRightMad", "EyeLeftWhiteNormal",
    "EyeBallLeftNormal", "EyeLeftOutlineNormal", "EyeClosedLeft1Normal",
    "EyeClosedLeft2Normal", "EyeLeftWhiteMad", "EyeBallLeftMad",
    "EyeLeftOutlineMad", "EyeBrowLeftMad", "EyeBagLeftMad", "mouthSad",
    "mouthNormal", "mouthMad", "mouthHappy", "nose", "shadowBig",
    "shadowSmallLeft", "shadowSmallRight", "downAccessory", "upAccessory",
]

ROOT_PATH = "CharacterHolder/AnimationHolder"


def sprite(look, field):
    return f"customers/look{look:02d}/{field}"


def emit(node, path, indent, out, slots):
    name, slot, field, x, y, w, h, rot, children = node
    pad = "  " * indent
    my_path = f"{path}/{name}"
    out.append(f"{pad}object {name}")
    rect = f"{pad}  rect pos={x},{y} size={w},{h}"
    if rot:
        rect += f" rotation={rot}"
    out.append(rect)
    if slot:
        slots[slot] = my_path
        out.append(f"{pad}  + Image")
        out.append(f"{pad}    sprite = {sprite(0, field)}")
        out.append(f"{pad}    raycastTarget = false")
    if name == "ParticlesHolder":
        # Children 0 and 1 are the mad customer's smoke; the pause hides them.
        for side, sx in (("Right", 120), ("Left", -120)):
            out.append(f"{pad}  object SmokeParticle{side}")
            out.append(f"{pad}    rect pos={sx},150 size=90,90")
            out.append(f"{pad}    + ParticleSystem")
            out.append(f"{pad}      sprite = ui/smoke")
            out.append(f"{pad}      color = 0.35,0.35,0.35,0.8")
            out.append(f"{pad}      rate = 12")
    for child in children:
        emit(child, my_path, indent + 1, out, slots)


def write_scene():
    out = [
        "# Generated by tools/gen_customer_figure.py: edit the generator, not this file.",
        "# The customer figure. CharacterChanger puts one of the 21 looks on its 43",
        "# image slots; the state machine on AnimationHolder shows the right eyes and",
        "# mouth for idle, nervous, mad, arriving and departing.",
        "object CharacterHolder",
        # The figure is drawn about 750 px tall; it fills its place at the counter.
        "  rect stretch scale=0.58",
        "  + CharacterChanger",
    ]
    looks = " ; ".join(" ".join(sprite(n, f) for f in LOOK_FIELDS) for n in range(LOOKS))
    body, slots = [], {}
    for node in FIGURE:
        emit(node, ROOT_PATH, 2, body, slots)
    missing = [s for s in SLOT_ORDER if s not in slots]
    assert not missing, missing
    assert len(slots) == 43, len(slots)
    out.append(f"    ListOfCharacters = {looks}")
    out.append(f"    CharacterReferences = {' '.join(slots[s] for s in SLOT_ORDER)}")
    out += [
        "  object AnimationHolder",
        "    rect stretch pos=0,-45",
        "    + Animator",
        "      controller = CustomerFigure",
        "    + AnimEvents",
    ]
    out += body
    path = os.path.join(ROOT, "assets/scenes/parts/CustomerFigure.scene")
    with open(path, "w") as f:
        f.write("\n".join(out) + "\n")


# Which face each state wears: (eyes, mouth, smoke).
MOUTHS = ["MouthSad", "MouthNormal", "MouthMad", "MouthHappy"]
HEAD_Y = 215
AWAY_X = 700


def face(eyes, mouth, smoke, blink=None):
    lines = [
        f"  track HeadBG/EyesNormal active 0:{1 if eyes == 'normal' else 0}",
        f"  track HeadBG/EyesMad active 0:{1 if eyes == 'mad' else 0}",
    ]
    lines += [f"  track HeadBG/Mouths/{m} active 0:{1 if m == mouth else 0}" for m in MOUTHS]
    # The smoke's holder: its children stay as the pause left them.
    lines.append(f"  track HeadBG/ParticlesHolder active 0:{1 if smoke else 0}")
    for side in ("Right", "Left"):
        lids = blink or "0:0"
        lines.append(f"  track HeadBG/EyesNormal/Eye{side}Normal/EyeClosed{side}2Normal active {lids}")
    return lines


def write_anim():
    steady = [f"  track . x 0:0", f"  track . alpha 0:1"]
    still_head = [f"  track HeadBG y 0:{HEAD_Y}", "  track HeadBG rotation 0:0"]
    out = [
        "# Generated by tools/gen_customer_figure.py: edit the generator, not this file.",
        "# The customer figure. The patience clock replays idle, nervous or mad every",
        "# second, so each state draws its whole face from its first frame on.",
        "# A departing customer walks off, waits off stage while the next order is",
        "# dressed, and the next customer walks in with the arrival sound.",
        "state CharacterAway default loop length 1",
        f"  track . x 0:{AWAY_X}",
        "  track . alpha 0:0",
        *still_head,
        *face("normal", "MouthNormal", False),
        "state CharacterIArriving length 0.35 next CharacterIdle",
        "  event 0 CustomerArrivalSound",
        f"  track . x 0:{AWAY_X} 0.35:0",
        "  track . alpha 0:0 0.35:1",
        *still_head,
        *face("normal", "MouthNormal", False),
        "state CharacterIdle loop length 1",
        *steady,
        f"  track HeadBG y 0:{HEAD_Y} 0.5:{HEAD_Y + 5} 1:{HEAD_Y}",
        "  track HeadBG rotation 0:0",
        *face("normal", "MouthNormal", False, blink="0:0 0.55:0 0.56:1 0.7:1 0.71:0"),
        "state CharacterNervous loop length 0.5",
        *steady,
        f"  track HeadBG y 0:{HEAD_Y}",
        "  track HeadBG rotation 0:-2 0.25:2 0.5:-2",
        *face("normal", "MouthSad", False, blink="0:0 0.3:0 0.31:1 0.4:1 0.41:0"),
        "state CharacterMad loop length 0.3",
        *steady,
        f"  track HeadBG y 0:{HEAD_Y}",
        "  track HeadBG rotation 0:-4 0.15:4 0.3:-4",
        *face("mad", "MouthMad", True),
        "state CharacterHappyDeparting length 1.35 next CharacterIArriving",
        f"  track . x 0:0 0.5:{-AWAY_X}",
        "  track . alpha 0:1 0.5:0",
        f"  track HeadBG y 0:{HEAD_Y} 0.25:{HEAD_Y + 12} 0.5:{HEAD_Y}",
        "  track HeadBG rotation 0:0",
        *face("normal", "MouthHappy", False),
        "state CharacterMadDeparting length 1.35 next CharacterIArriving",
        f"  track . x 0:0 0.5:{-AWAY_X}",
        "  track . alpha 0:1 0.5:0",
        *still_head,
        *face("mad", "MouthMad", True),
    ]
    path = os.path.join(ROOT, "assets/animations/CustomerFigure.anim")
    with open(path, "w") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    write_scene()
    write_anim()
