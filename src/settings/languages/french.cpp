// SPDX-License-Identifier: MIT
#include "settings/languages/language.h"

namespace settings {

// Gives the French wording for the Language table, which kLanguages lists at index 3, the place
// under which the settings file stores French. Each Text is built by a consteval constructor, so a
// left-out or empty string, or a field named out of the header's declared order, which designated
// initializers must follow, stops the build. constinit makes the whole table constant-initialized,
// before any dynamic initialization. Because the included header declares kFrench extern, this
// const definition keeps external linkage; without that declaration the name would stay local to
// this file and the list's reference would not link.
constinit const Language kFrench = {
    .name = "Français",
    .captions =
        {
            .AppTitleText = "Horalix",
            .MainCaptionText = "Horalix",
            .TimeLeftSuffix = " - Temps restant",
            .optionsbtn = "Options",
            .secondstartbtn = ">>",
            .timerstartbtn = ">>",
            .alarmstartbtn = ">>",
            .timercustchk = "Saisir :",
            .timerstandchk = "Choisir :",
            .helppage = "&Horalix",
            .optionspage = "&Réglages",
            .eventspage = "A&ctions",
            .events1chk = "Afficher un message :",
            .events2chk = "Jouer un son",
            .events3chk = "Lancer un programme (exe, com) :",
            .events4chk = "Couper la connexion modem",
            .events5chk = "Éteindre l'ordinateur",
            .events6chk = "Fermer Horalix à la fin",
            .events1rbt = "Bips :",
            .events2rbt = "Chemin du fichier WAV :",
            .events1gbx = "Options du son :",
            .events2gbx = "Actions système :",
            .events1lbl = "fois...",
            .options1chk = "Barre toujours au premier plan",
            .options2chk = "Barre en haut à gauche",
            .options3chk = "Barre avec sa barre de titre",
            .options4chk = "Démarrer dès le lancement",
            .options5chk = "Réduire Horalix au démarrage",
            .optionsviewgbx = "Barre de progression :",
            .timerevents1gbx = "Largeur de la barre :",
            .timerevents2gbx = "Transparence (Win2000 et plus !) :",
            .optionsrestorebtn = "Rétablir",
            .optionslnglbl = "Langue :",
            .alarm2lbl = "Heure:",
            .UptimeLabelText = "Windows actif depuis : ",
            .DaySuffix = " j ",
            .HourSuffix = " h ",
            .MinuteSuffix = " min ",
            .SecondSuffix = " s ",
            .alarm1chk = "Activer la priorité du réveil",
            .about3btn = "À propos de Horalix...",
            .p3langgbx = "Langue de l'interface",
            .p3chk1gbx = "Paramètre du programme",
            .p3btn1gbx = "Options par défaut",
            .p3langlbl = "Astuce : Horalix parle dix langues ; choisissez la vôtre ici",
            .p3chk1lbl = "Astuce : si la case est cochée, le programme démarre réduit",
            .p3btn1lbl = "Astuce : ce bouton rétablit les options par défaut du programme",
            .p3pblbl = "Astuce : réglez ici l'aspect de la barre de progression",
            .alertspage = "A&lertes",
            .alerts1chk = "Afficher une notification",
            .alerts2chk = "Répéter le son jusqu'à la fermeture",
        },
    .otherSystem =
        {
            .events3chk = "Lancer un programme :",
            .timerevents2gbx = "Transparence :",
            .UptimeLabelText = "{system} actif depuis : ",
        },
    .PlacementHint =
        "Le bureau Wayland place lui-même chaque fenêtre : la barre ne peut donc être ni placée "
        "dans le coin ni gardée au-dessus des autres fenêtres.",
    .TranslucencyHint = "Sur ce bureau Wayland, la barre ne peut pas être rendue transparente.",
    .barCaption = "En cours...",
    .PausedSuffix = " - En pause",
    .pausedBarHint = "En pause : cliquez sur la barre ou appuyez sur Espace pour reprendre",
    .runningBarHint = "Cliquez sur la barre ou appuyez sur Espace pour mettre en pause",
    .barTimeLeft = "Reste {left}, fin à {end}",
    .barTimeLeftPaused = "Reste {left}",
    .ringsAt = "Sonne à {time} : cliquez pour annuler le réveil",
    .endedLate = "Terminé avec {late} de retard.",
    .endedLateAsleep = "Terminé avec {late} de retard : l'ordinateur était en veille.",
    .secondsShort = "s",
    .minutesShort = "min",
    .hoursShort = "h",
    .noSoundLine = "Aucun son n'a pu être joué : aucune sortie audio n'a été trouvée.",
    .countdownEndedTitle = "Compte à rebours terminé",
    .alarmEndedTitle = "Réveil",
    .dismissAction = "Fermer",
    .restartAction = "Relancer",
    .cannotWake =
        "Cet ordinateur ne peut pas sortir de veille pour le réveil : gardez-le éveillé jusqu'à "
        "{time} pour que le réveil sonne à l'heure.",
    .notADuration =
        "'{text}' n'est pas une durée : saisissez par ex. 90 s, 25 min, 1 heure 30 ou 1:30:00",
    .durationTooShort = "'{text}' est trop court : un compte à rebours dure au moins 1 seconde",
    .durationTooLong = "'{text}' est trop long : un compte à rebours dure au plus {max}",
    .alarmPriorityHelp =
        {
            .caption = "Aide : Réveil",
            .text = "Aide sur !Priorité du réveil!\r\n"
                    "\r\n"
                    "Cette fonction est une fonction spéciale du réveil.\r\n"
                    "Si la case est cochée, le programme se réduit dans\r\n"
                    "la zone de notification, et les autres fonctions\r\n"
                    "restent indisponibles tant que le réveil tourne",
        },
    .stopWatchHelp =
        {
            .caption = "Aide : Chronomètre",
            .text = "Le chronomètre\r\n"
                    "1. Appuyez sur >> pour démarrer.\r\n"
                    "2. Les symboles <O> apparaissent dans les champs\r\n"
                    "3. Appuyez sur X pour arrêter le comptage\r\n"
                    "4. Le résultat s'affiche dans les champs\r\n"
                    "\r\n"
                    "5. Format : HEURES:MINUTES:SECONDES:MILLISECONDES",
        },
    .hoursName = "Heures",
    .minutesName = "Minutes",
    .secondsName = "Secondes",
    .millisecondsName = "Millisecondes",
    .amPmName = "Avant ou après midi",
    .modeListName = "Mode",
    .modeListTip =
        "Ctrl+1 compte à rebours, Ctrl+2 réveil, Ctrl+3 chronomètre ; Ctrl+M mène à "
        "cette liste",
    .optionsTip = "Afficher ou masquer les options (Ctrl+O ou F2 ; Échap les masque)",
    .startName = "Démarrer",
    .stopName = "Arrêter",
    .browseName = "Parcourir...",
};

}  // namespace settings
