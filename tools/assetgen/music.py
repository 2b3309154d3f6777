"""The background music: a bouncy 16-bar tune in C major at 120 beats a minute (32 s), built from
sox's plucked-string, triangle and sine voices. The last bar leads back into the first, so it loops.

Notes ring into the next one and a soft pad holds each bar's chord, so there is no silence between
beats; the bass sits an octave up with bright overtones, so its weight is where a phone's speaker
can play it (above 150 Hz)."""

# A half beat is exactly 11024 samples at 44.1 kHz, so the 16 bars are a whole number of AAC
# frames (1378 x 1024 samples, just under 32 s) and the loop needs no trimming.
HALF_BEAT_SAMPLES = 11024
BEAT = 2 * HALF_BEAT_SAMPLES / 44100  # seconds
CHORDS = [  # one chord a bar: root, third, fifth (bass an octave below the root)
    ("C3", "E3", "G3"),
    ("G2", "B2", "D3"),
    ("A2", "C3", "E3"),
    ("F2", "A2", "C3"),
] * 2 + [
    ("F2", "A2", "C3"),
    ("C3", "E3", "G3"),
    ("D3", "F3", "A3"),
    ("G2", "B2", "D3"),
] * 2
# Melody, two notes a beat ("-" holds the previous note one step longer, "." is a rest).
MELODY = (
    "E4 G4 C5 G4 E4 G4 C5 - "
    "D4 G4 B4 G4 D4 G4 B4 - "
    "C4 E4 A4 E4 C5 B4 A4 - "
    "F4 A4 C5 A4 G4 F4 E4 D4 "
    "E4 G4 C5 G4 E5 D5 C5 - "
    "D5 B4 G4 B4 D5 - . . "
    "C5 A4 E4 A4 C5 B4 A4 G4 "
    "F4 E4 D4 F4 E4 D4 C4 - "
    "F4 A4 C5 - A4 F4 A4 - "
    "G4 E4 C4 E4 G4 - C5 - "
    "D4 F4 A4 F4 D5 C5 A4 F4 "
    "G4 B4 D5 B4 G4 A4 B4 - "
    "F4 A4 C5 D5 C5 A4 F4 - "
    "E4 G4 C5 E5 D5 C5 G4 - "
    "F4 A4 D5 C5 A4 F4 D4 - "
    "B3 D4 G4 B4 D5 B4 G4 D4 "
).split()


def _melody_chain():
    segments, i = [], 0
    while i < len(MELODY):
        note, steps = MELODY[i], 1
        while i + steps < len(MELODY) and MELODY[i + steps] == "-":
            steps += 1
        length = steps * BEAT / 2
        if note == ".":
            segments.append(f"synth {length:.8f} sine 440 gain -120")
        else:
            segments.append(f"synth {length:.8f} pluck {note} fade 0 -0 0.02 gain -4")
        i += steps
    return " : ".join(segments)


def _up(note, octaves=1):
    return note[:-1] + str(int(note[-1]) + octaves)


def _chord_chain():
    segments = []
    for root, third, fifth in CHORDS:
        for _beat in range(4):  # an off-beat strum over a held chord keeps it bouncy but never empty
            notes = (_up(root), _up(third), _up(fifth))
            pad = " ".join(f"sine {n}" for n in notes)
            segments.append(f"synth {BEAT / 2:.8f} {pad} remix - gain -26")
            strum = " ".join(f"pluck {n}" for n in notes)
            segments.append(f"synth {BEAT / 2:.8f} {strum} remix - fade 0 -0 0.02 gain -14")
    return " : ".join(segments)


def _bass_chain():
    segments = []
    for root, _, fifth in CHORDS:
        low = root if root[-1] == "3" else _up(root)  # G2, A2, F2 sit under what a phone plays
        for note in (low, low, fifth, low):
            segments.append(f"synth {BEAT:.8f} triangle {note} fade 0.005 -0 0.03 gain -10")
    return " : ".join(segments) + " highpass 150 lowpass 1800"


def recipe():
    """The tune is rendered twice in a row and the second pass is kept: it starts with the
    ringing-out of the first pass's last notes, exactly what follows the end when it loops."""
    loop_samples = len(CHORDS) * 8 * HALF_BEAT_SAMPLES
    tracks = [["melody", _melody_chain()], ["chords", _chord_chain()], ["bass", _bass_chain()]]
    return {"loop_samples": loop_samples, "tracks": [[name, chain + " : " + chain] for name, chain in tracks]}
