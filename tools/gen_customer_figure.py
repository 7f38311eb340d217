#!/usr/bin/env python3
"""Writes assets/scenes/parts/CustomerFigure.scene: the jointed customer
figure, its 21 looks and 43 image slots. Its state machine,
assets/animations/CustomerFigure.anim, is written by hand."""
import scenegen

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

# Slot paths start at the figure's own object (CharacterHolder), so that the
# figure can stand at several counters, each wearing its own look.
ROOT_PATH = "./AnimationHolder"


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


def build():
    p = scenegen.Part("CustomerFigure", "gen_customer_figure.py", [
        "The customer figure. CharacterChanger puts one of the 21 looks on its 43",
        "image slots; the state machine on AnimationHolder shows the right eyes and",
        "mouth for idle, nervous, mad, arriving and departing.",
    ])
    p.lines += [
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
    p.w(2, f"ListOfCharacters = {looks}")
    p.w(2, f"CharacterReferences = {' '.join(slots[s] for s in SLOT_ORDER)}")
    p.lines += [
        "  object AnimationHolder",
        "    rect stretch pos=0,-45",
        "    + Animator",
        "      controller = CustomerFigure",
        "    + AnimEvents",
    ]
    p.lines += body
    return [p]


if __name__ == "__main__":
    scenegen.main(build)
