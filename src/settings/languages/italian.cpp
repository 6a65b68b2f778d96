// SPDX-License-Identifier: MIT
#include "settings/languages/language.h"

namespace settings {

// Holds the Italian texts of the Language table, which kLanguages offers at index 5, the number
// the settings file keeps for Italian. The words in braces mark what the header says each text
// carries: {left} and {end} are the time left and the end time in the bar's tip, {time} is the
// alarm time, {late} is the lateness with its unit, and {text} and {max} are the rejected entry
// and the longest duration. constinit, together with the consteval Text constructor, means that a
// missing, empty or misordered field stops the build rather than reaching the running program.
constinit const Language kItalian = {
    .name = "Italiano",
    .captions =
        {
            .AppTitleText = "Horalix",
            .MainCaptionText = "Horalix",
            .TimeLeftSuffix = " - Tempo rimasto",
            .optionsbtn = "Opzioni",
            .secondstartbtn = ">>",
            .timerstartbtn = ">>",
            .alarmstartbtn = ">>",
            .timercustchk = "Inserisci:",
            .timerstandchk = "Scegli:",
            .helppage = "&Horalix",
            .optionspage = "&Opzioni",
            .eventspage = "&Eventi",
            .events1chk = "Mostra un messaggio:",
            .events2chk = "Riproduci un suono",
            .events3chk = "Avvia programma (exe o com):",
            .events4chk = "Chiudi la connessione remota",
            .events5chk = "Spegni il computer",
            .events6chk = "Chiudi Horalix alla fine",
            .events1rbt = "Bip:",
            .events2rbt = "Percorso file WAV:",
            .events1gbx = "Opzioni audio:",
            .events2gbx = "Eventi di sistema:",
            .events1lbl = "volte...",
            .options1chk = "Barra sempre in primo piano",
            .options2chk = "Barra in alto a sinistra",
            .options3chk = "Mostra il titolo della barra",
            .options4chk = "Avvia subito all'apertura",
            .options5chk = "Riduci Horalix all'avvio",
            .optionsviewgbx = "Barra di avanzamento:",
            .timerevents1gbx = "Larghezza della barra:",
            .timerevents2gbx = "Trasparenza (solo >=Win2000!):",
            .optionsrestorebtn = "Ripristina",
            .optionslnglbl = "Lingua:",
            .alarm2lbl = "Ora:",
            .UptimeLabelText = "Windows attivo da: ",
            .DaySuffix = " g ",
            .HourSuffix = " h ",
            .MinuteSuffix = " m ",
            .SecondSuffix = " s ",
            .alarm1chk = "Attiva la priorità sveglia",
            .about3btn = "Informazioni su Horalix...",
            .p3langgbx = "Lingua dell'interfaccia",
            .p3chk1gbx = "Parametro del programma",
            .p3btn1gbx = "Opzioni predefinite",
            .p3langlbl = "Consiglio: Horalix parla dieci lingue; scegli qui la tua",
            .p3chk1lbl = "Consiglio: se selezionata, il programma si avvia ridotto a icona",
            .p3btn1lbl = "Consiglio: questo pulsante ripristina le opzioni predefinite",
            .p3pblbl = "Consiglio: qui puoi regolare l'aspetto della barra di avanzamento",
            .alertspage = "&Avvisi",
            .alerts1chk = "Mostra una notifica",
            .alerts2chk = "Ripeti il suono fino alla chiusura",
        },
    .otherSystem =
        {
            .events3chk = "Avvia programma:",
            .timerevents2gbx = "Trasparenza:",
            .UptimeLabelText = "{system} attivo da: ",
        },
    .PlacementHint =
        "Il desktop Wayland posiziona da sé ogni finestra, quindi la barra non può essere "
        "spostata nell'angolo né tenuta sopra le altre finestre.",
    .TranslucencyHint = "Su questo desktop Wayland la barra non può essere resa trasparente.",
    .barCaption = "In corso...",
    .PausedSuffix = " - In pausa",
    .pausedBarHint = "In pausa: fai clic sulla barra o premi Spazio per continuare",
    .runningBarHint = "Fai clic sulla barra o premi Spazio per mettere in pausa",
    .barTimeLeft = "Mancano {left}, fine alle {end}",
    .barTimeLeftPaused = "Mancano {left}",
    .ringsAt = "Suona alle {time}: fai clic per annullare la sveglia",
    .endedLate = "Terminato con {late} di ritardo.",
    .endedLateAsleep = "Terminato con {late} di ritardo: il computer era in sospensione.",
    .secondsShort = "s",
    .minutesShort = "min",
    .hoursShort = "h",
    .noSoundLine = "Impossibile riprodurre un suono: nessuna uscita audio trovata.",
    .countdownEndedTitle = "Conto alla rovescia terminato",
    .alarmEndedTitle = "Sveglia",
    .dismissAction = "Chiudi",
    .restartAction = "Riavvia",
    .cannotWake =
        "Questo computer non può essere riattivato dalla sospensione per la sveglia: tienilo "
        "acceso fino alle {time} perché la sveglia suoni in orario.",
    .notADuration = "'{text}' non è una durata: scrivi ad es. 90 s, 25 min, 1 ora 30 min o 1:30:00",
    .durationTooShort = "'{text}' è troppo breve: un conto alla rovescia dura almeno 1 secondo",
    .durationTooLong = "'{text}' è troppo lungo: un conto alla rovescia dura al massimo {max}",
    .alarmPriorityHelp =
        {
            .caption = "Aiuto: Sveglia",
            .text = "Aiuto su !Priorità sveglia!\r\n"
                    "\r\n"
                    "Questa è una funzione speciale della sveglia.\r\n"
                    "Se la casella è selezionata, il programma si riduce\r\n"
                    "nell'area di notifica e le altre funzioni non sono\r\n"
                    "disponibili finché la sveglia è attiva",
        },
    .stopWatchHelp =
        {
            .caption = "Aiuto: Cronometro",
            .text = "Il cronometro\r\n"
                    "1. Premi >> per iniziare.\r\n"
                    "2. Nei campi compariranno i simboli <O>\r\n"
                    "3. Premi X quando vuoi fermare il conteggio\r\n"
                    "4. Il risultato apparirà nei campi\r\n"
                    "\r\n"
                    "5. Formato: ORE:MINUTI:SECONDI:MILLISECONDI",
        },
    .hoursName = "Ore",
    .minutesName = "Minuti",
    .secondsName = "Secondi",
    .millisecondsName = "Millisecondi",
    .amPmName = "Prima o dopo mezzogiorno",
    .modeListName = "Modalità",
    .modeListTip =
        "Ctrl+1 conto alla rovescia, Ctrl+2 sveglia, Ctrl+3 cronometro; Ctrl+M porta "
        "a questo elenco",
    .optionsTip = "Mostra o nascondi le opzioni (Ctrl+O o F2; Esc le nasconde)",
    .startName = "Avvia",
    .stopName = "Ferma",
    .browseName = "Sfoglia...",
};

}  // namespace settings
