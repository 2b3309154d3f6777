"""The five particle effects, in the emitter keys the engine reads (Particle Designer plist).
Colours are 0-1, sizes in points, angles counter-clockwise from +x."""

import math

from assetgen.art.style import spark
from assetgen.svgkit import Canvas


def star_texture():
    c = Canvas(64, 64)
    c.star(32, 32, 30, 13, "#ffffff", stroke="#ffffff", sw=1)
    return c


def sparkle_texture():
    c = Canvas(64, 64)
    c.circle(32, 32, 30, c.radial([(0, "#ffffff", 0.9), (1, "#ffffff", 0.0)]), None, 0)
    spark(c, 32, 32, 30)
    return c


def blossom_texture():
    c = Canvas(64, 64)
    for i in range(5):
        a = math.radians(90 + i * 72)
        c.ellipse(32 + 14 * math.cos(a), 32 + 14 * math.sin(a), 13, 13, "#ffffff", None, 0)
    c.circle(32, 32, 8, "#ffe9a8", None, 0)
    return c


def confetti_texture():
    c = Canvas(32, 64)
    c.rect(2, 2, 28, 60, "#ffffff", None, 0, r=4)
    return c


def _base(**over):
    keys = {
        "maxParticles": 60,
        "duration": 0.3,
        "emitterType": 0,
        "angle": 90,
        "angleVariance": 180,
        "particleLifespan": 0.8,
        "particleLifespanVariance": 0.3,
        "sourcePositionx": 160,
        "sourcePositiony": 240,
        "sourcePositionVariancex": 0,
        "sourcePositionVariancey": 0,
        "startParticleSize": 40,
        "startParticleSizeVariance": 10,
        "finishParticleSize": 8,
        "finishParticleSizeVariance": 4,
        "rotationStart": 0,
        "rotationStartVariance": 180,
        "rotationEnd": 180,
        "rotationEndVariance": 90,
        "startColorRed": 1,
        "startColorGreen": 0.9,
        "startColorBlue": 0.4,
        "startColorAlpha": 1,
        "startColorVarianceRed": 0,
        "startColorVarianceGreen": 0.1,
        "startColorVarianceBlue": 0.3,
        "startColorVarianceAlpha": 0,
        "finishColorRed": 1,
        "finishColorGreen": 0.6,
        "finishColorBlue": 0.8,
        "finishColorAlpha": 0,
        "finishColorVarianceRed": 0,
        "finishColorVarianceGreen": 0.2,
        "finishColorVarianceBlue": 0.2,
        "finishColorVarianceAlpha": 0,
        "speed": 260,
        "speedVariance": 80,
        "gravityx": 0,
        "gravityy": -200,
        "radialAcceleration": 0,
        "radialAccelVariance": 0,
        "tangentialAcceleration": 0,
        "tangentialAccelVariance": 0,
        "rotationIsDir": 0,
        "maxRadius": 0,
        "maxRadiusVariance": 0,
        "minRadius": 0,
        "minRadiusVariance": 0,
        "rotatePerSecond": 0,
        "rotatePerSecondVariance": 0,
        "blendFuncSource": 770,
        "blendFuncDestination": 1,
    }
    keys.update(over)
    return keys


def systems():
    """(file, purpose, emitter keys, texture canvas)"""
    yield (
        "ToolFinish.plist",
        "short star burst when a step is done",
        _base(
            maxParticles=80,
            duration=0.25,
            particleLifespan=1.0,
            speed=420,
            speedVariance=120,
            startParticleSize=58,
            finishParticleSize=12,
        ),
        star_texture(),
    )
    yield (
        "SceneFinish.plist",
        "celebration over the whole screen when a phase is done",
        _base(
            maxParticles=200,
            duration=3.0,
            angle=90,
            angleVariance=180,
            particleLifespan=1.8,
            particleLifespanVariance=0.6,
            sourcePositionVariancex=400,
            sourcePositionVariancey=520,
            speed=60,
            speedVariance=40,
            gravityy=-40,
            startParticleSize=44,
            startParticleSizeVariance=16,
            finishParticleSize=26,
            startColorRed=1,
            startColorGreen=0.75,
            startColorBlue=0.3,
            startColorVarianceRed=0.3,
            startColorVarianceGreen=0.4,
            startColorVarianceBlue=0.6,
            finishColorRed=0.6,
            finishColorGreen=0.8,
            finishColorBlue=1,
            finishColorAlpha=0.2,
            tangentialAcceleration=0,
            rotationEnd=360,
            blendFuncDestination=771,
        ),
        star_texture(),
    )
    yield (
        "small_star.plist",
        "small sparkle where a problem is cleaned",
        _base(
            maxParticles=28,
            duration=0.2,
            particleLifespan=0.7,
            speed=160,
            speedVariance=60,
            gravityy=0,
            startParticleSize=36,
            finishParticleSize=6,
            startColorRed=1,
            startColorGreen=1,
            startColorBlue=0.8,
            finishColorRed=0.7,
            finishColorGreen=0.9,
            finishColorBlue=1,
        ),
        sparkle_texture(),
    )
    yield (
        "Confetti.plist",
        "confetti raining over a healed patient's thank-you",
        _base(
            maxParticles=160,
            duration=1.2,
            angle=270,
            angleVariance=25,
            particleLifespan=3.0,
            particleLifespanVariance=0.6,
            sourcePositionVariancex=420,
            sourcePositionVariancey=10,
            speed=170,
            speedVariance=40,
            gravityx=0,
            gravityy=-260,
            startParticleSize=30,
            startParticleSizeVariance=6,
            finishParticleSize=26,
            rotationStart=0,
            rotationStartVariance=180,
            rotationEnd=540,
            rotationEndVariance=360,
            startColorRed=0.6,
            startColorGreen=0.5,
            startColorBlue=0.5,
            startColorVarianceRed=0.4,
            startColorVarianceGreen=0.5,
            startColorVarianceBlue=0.5,
            finishColorRed=0.8,
            finishColorGreen=0.7,
            finishColorBlue=0.7,
            finishColorAlpha=0.6,
            finishColorVarianceRed=0.2,
            finishColorVarianceGreen=0.3,
            finishColorVarianceBlue=0.3,
            blendFuncDestination=771,
        ),
        confetti_texture(),
    )
    # The screens put the left tree's blossoms at the right-hand top corner (x 700) and the right
    # tree's at the left (x 100), so each drifts in toward the middle of the screen.
    for side, drift in (("Left", -20), ("Right", 20)):
        yield (
            f"{side}SideTree.plist",
            f"blossoms drifting from the {side.lower()} tree, for ever",
            _base(
                maxParticles=26,
                duration=-1,
                angle=270 + drift,
                angleVariance=20,
                particleLifespan=8.0,
                particleLifespanVariance=2.0,
                sourcePositionVariancex=110,
                sourcePositionVariancey=30,
                speed=35,
                speedVariance=12,
                gravityx=drift * 0.6,
                gravityy=-10,
                startParticleSize=30,
                startParticleSizeVariance=8,
                finishParticleSize=24,
                finishParticleSizeVariance=6,
                rotationStart=0,
                rotationStartVariance=180,
                rotationEnd=240,
                rotationEndVariance=120,
                startColorRed=1,
                startColorGreen=0.72,
                startColorBlue=0.82,
                startColorAlpha=0.95,
                startColorVarianceRed=0,
                startColorVarianceGreen=0.12,
                startColorVarianceBlue=0.1,
                finishColorRed=1,
                finishColorGreen=0.85,
                finishColorBlue=0.9,
                finishColorAlpha=0.15,
                tangentialAccelVariance=8,
                blendFuncDestination=771,
            ),
            blossom_texture(),
        )
