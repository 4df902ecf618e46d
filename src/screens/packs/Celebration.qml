import QtQuick
import QtQuick.Particles
import Zembra

// The celebration of a very good best card: fireworks bursting over the card, confetti from both
// top corners, and for the TOTY and FUTURE STARS cards a golden shower from the top edge.
// Particles are small unrotated items, so they show with every renderer and stay cheap to draw;
// each emitter keeps a capped number alive.
Item {
    id: root
    objectName: "celebration"

    property bool fireworks: false
    property bool confettiTOTY: false
    readonly property var palette: ["#f2c94c", "#3fd07f", "#e84a5f", "#4fc3f7", "#ffffff", "#ff8a3d", "#b388ff"]

    ParticleSystem {
        id: sparks
        running: root.fireworks
    }
    ParticleSystem {
        id: paper
        running: root.fireworks
    }

    // fireworks: bursts at a few points above the card, one after another
    Repeater {
        model: [Qt.point(0.25, 0.22), Qt.point(0.75, 0.18), Qt.point(0.5, 0.12), Qt.point(0.2, 0.5), Qt.point(0.8, 0.45)]
        delegate: Emitter {
            required property point modelData
            required property int index
            objectName: index === 0 ? "fireworks" : "fireworks" + index
            system: sparks
            group: "spark"
            x: root.width * modelData.x
            y: root.height * modelData.y
            width: 2
            height: 2
            enabled: false
            lifeSpan: GameTime.ms(1.1)
            lifeSpanVariation: GameTime.ms(0.3)
            size: 8
            maximumEmitted: 14
            velocity: AngleDirection { angleVariation: 360; magnitude: 190 / GameTime.scale; magnitudeVariation: 60 / GameTime.scale }
            acceleration: PointDirection { y: 90 / (GameTime.scale * GameTime.scale) }
            Timer {
                interval: GameTime.ms(0.55 + 0.45 * parent.index)
                running: root.fireworks
                repeat: true
                triggeredOnStart: false
                onTriggered: parent.burst(14)
            }
        }
    }
    ItemParticle {
        system: sparks
        groups: ["spark"]
        fade: true
        delegate: Rectangle {
            width: 7
            height: 7
            radius: 3.5
            color: root.palette[Math.floor(Math.random() * root.palette.length)]
        }
    }

    Emitter {
        objectName: "confetti1"
        system: paper
        group: "paper"
        x: 0
        y: -10
        width: 40
        height: 20
        enabled: root.fireworks
        maximumEmitted: 28
        emitRate: 12 / GameTime.scale
        lifeSpan: GameTime.ms(3.2)
        velocity: AngleDirection { angle: 55; angleVariation: 25; magnitude: 260 / GameTime.scale; magnitudeVariation: 80 / GameTime.scale }
        acceleration: PointDirection { y: 120 / (GameTime.scale * GameTime.scale) }
    }
    Emitter {
        objectName: "confetti2"
        system: paper
        group: "paper"
        x: root.width - 40
        y: -10
        width: 40
        height: 20
        enabled: root.fireworks
        maximumEmitted: 28
        emitRate: 12 / GameTime.scale
        lifeSpan: GameTime.ms(3.2)
        velocity: AngleDirection { angle: 125; angleVariation: 25; magnitude: 260 / GameTime.scale; magnitudeVariation: 80 / GameTime.scale }
        acceleration: PointDirection { y: 120 / (GameTime.scale * GameTime.scale) }
    }
    Emitter {
        objectName: "confettiTOTY"
        system: paper
        group: "gold"
        x: 0
        y: -20
        width: root.width
        height: 10
        enabled: root.fireworks && root.confettiTOTY
        maximumEmitted: 36
        emitRate: 14 / GameTime.scale
        lifeSpan: GameTime.ms(3.6)
        velocity: PointDirection { y: 150 / GameTime.scale; yVariation: 60 / GameTime.scale; xVariation: 40 / GameTime.scale }
    }
    ItemParticle {
        system: paper
        groups: ["paper"]
        fade: false
        delegate: Rectangle {
            readonly property bool upright: Math.random() < 0.5
            width: upright ? 8 : 14
            height: upright ? 14 : 8
            color: root.palette[Math.floor(Math.random() * root.palette.length)]
        }
    }
    ItemParticle {
        system: paper
        groups: ["gold"]
        fade: false
        delegate: Rectangle {
            width: Math.random() < 0.5 ? 12 : 6
            height: 18 - width
            color: Math.random() < 0.5 ? "#fff4c2" : Theme.gold
            border.color: Theme.goldDark
            border.width: 1
        }
    }
}
