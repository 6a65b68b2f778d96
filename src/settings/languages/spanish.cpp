// SPDX-License-Identifier: MIT
#include "settings/languages/language.h"

namespace settings {

// Every page caption here carries an accelerator, marked by the '&' before its letter (H, A, E and
// v, one different letter per page). The braced names, such as {left}, {end}, {time}, {late},
// {text}, {max} and {system}, are placeholders and must stay exactly as written when the wording
// changes. The help texts break their lines with \r\n. otherSystem rewords three captions without
// their Windows parts: no "(exe o com)", no "¡solo >=Win2000!", and a {system} placeholder in
// place of the fixed name Windows.
constinit const Language kSpanish = {
    .name = "Español",
    .captions =
        {
            .AppTitleText = "Horalix",
            .MainCaptionText = "Horalix",
            .TimeLeftSuffix = " - Tiempo restante",
            .optionsbtn = "Opciones",
            .secondstartbtn = ">>",
            .timerstartbtn = ">>",
            .alarmstartbtn = ">>",
            .timercustchk = "Escribir:",
            .timerstandchk = "Elegir:",
            .helppage = "&Horalix",
            .optionspage = "&Ajustes",
            .eventspage = "&Eventos",
            .events1chk = "Mostrar un mensaje:",
            .events2chk = "Reproducir un sonido",
            .events3chk = "Ejecutar programa (exe o com):",
            .events4chk = "Colgar la conexión por módem",
            .events5chk = "Apagar el equipo",
            .events6chk = "Cerrar Horalix al terminar",
            .events1rbt = "Pitidos:",
            .events2rbt = "Ruta del archivo WAV:",
            .events1gbx = "Opciones de sonido:",
            .events2gbx = "Eventos del sistema:",
            .events1lbl = "veces...",
            .options1chk = "Barra siempre encima",
            .options2chk = "Barra arriba a la izquierda",
            .options3chk = "Mostrar el título de la barra",
            .options4chk = "Iniciar al abrir el programa",
            .options5chk = "Minimizar Horalix al iniciar",
            .optionsviewgbx = "Barra de progreso:",
            .timerevents1gbx = "Ancho de la barra:",
            .timerevents2gbx = "Transparencia (¡solo >=Win2000!):",
            .optionsrestorebtn = "Restablecer",
            .optionslnglbl = "Idioma:",
            .alarm2lbl = "Hora:",
            .UptimeLabelText = "Windows en marcha: ",
            .DaySuffix = " d ",
            .HourSuffix = " h ",
            .MinuteSuffix = " m ",
            .SecondSuffix = " s ",
            .alarm1chk = "Activar prioridad de alarma",
            .about3btn = "Acerca de Horalix...",
            .p3langgbx = "Idioma de la interfaz",
            .p3chk1gbx = "Parámetro del programa",
            .p3btn1gbx = "Opciones predeterminadas",
            .p3langlbl = "Consejo: Horalix habla diez idiomas; elija aquí el suyo",
            .p3chk1lbl = "Consejo: si está marcada, el programa se inicia minimizado",
            .p3btn1lbl = "Consejo: este botón restablece las opciones predeterminadas",
            .p3pblbl = "Consejo: aquí puede ajustar el aspecto de la barra de progreso",
            .alertspage = "A&visos",
            .alerts1chk = "Mostrar una notificación",
            .alerts2chk = "Repetir hasta cerrar el mensaje",
        },
    .otherSystem =
        {
            .events3chk = "Ejecutar programa:",
            .timerevents2gbx = "Transparencia:",
            .UptimeLabelText = "{system} en marcha: ",
        },
    .PlacementHint =
        "El escritorio Wayland coloca cada ventana por sí mismo, así que la barra no puede "
        "moverse a la esquina ni mantenerse encima de otras ventanas.",
    .TranslucencyHint = "En este escritorio Wayland la barra no puede hacerse transparente.",
    .barCaption = "En curso...",
    .PausedSuffix = " - En pausa",
    .pausedBarHint = "En pausa: haga clic en la barra o pulse Espacio para continuar",
    .runningBarHint = "Haga clic en la barra o pulse Espacio para pausar",
    .barTimeLeft = "Quedan {left}, termina a las {end}",
    .barTimeLeftPaused = "Quedan {left}",
    .ringsAt = "Sonará a las {time}: haga clic para cancelar la alarma",
    .endedLate = "Terminó con {late} de retraso.",
    .endedLateAsleep = "Terminó con {late} de retraso: el equipo estaba en suspensión.",
    .secondsShort = "s",
    .minutesShort = "min",
    .hoursShort = "h",
    .noSoundLine = "No se pudo reproducir ningún sonido: no se encontró ninguna salida de audio.",
    .countdownEndedTitle = "Temporizador terminado",
    .alarmEndedTitle = "Alarma",
    .dismissAction = "Cerrar",
    .restartAction = "Reiniciar",
    .cannotWake =
        "Este equipo no puede salir de la suspensión para la alarma: manténgalo despierto hasta "
        "las {time} para que la alarma suene a tiempo.",
    .notADuration =
        "'{text}' no es una duración: escriba p. ej. 90 s, 25 min, 1 hora 30 min o 1:30:00",
    .durationTooShort = "'{text}' es demasiado corto: el temporizador dura al menos 1 segundo",
    .durationTooLong = "'{text}' es demasiado largo: el temporizador dura como máximo {max}",
    .alarmPriorityHelp =
        {
            .caption = "Ayuda: Despertador",
            .text = "Ayuda de !Prioridad de alarma!\r\n"
                    "\r\n"
                    "Esta es una función especial del despertador.\r\n"
                    "Si la casilla está marcada, el programa se minimiza\r\n"
                    "en la bandeja del sistema y las demás funciones no\r\n"
                    "están disponibles mientras funciona el despertador",
        },
    .stopWatchHelp =
        {
            .caption = "Ayuda: Cronómetro",
            .text = "El cronómetro\r\n"
                    "1. Pulse >> para empezar.\r\n"
                    "2. Aparecerán los símbolos <O> en los campos\r\n"
                    "3. Pulse X cuando quiera detener la cuenta\r\n"
                    "4. Verá el resultado en los campos\r\n"
                    "\r\n"
                    "5. Formato: HORAS:MINUTOS:SEGUNDOS:MILISEGUNDOS",
        },
    .hoursName = "Horas",
    .minutesName = "Minutos",
    .secondsName = "Segundos",
    .millisecondsName = "Milisegundos",
    .amPmName = "a. m. o p. m.",
    .modeListName = "Modo",
    .modeListTip =
        "Ctrl+1 temporizador, Ctrl+2 despertador, Ctrl+3 cronómetro; Ctrl+M lleva a "
        "esta lista",
    .optionsTip = "Mostrar u ocultar las opciones (Ctrl+O o F2; Esc las oculta)",
    .startName = "Iniciar",
    .stopName = "Detener",
    .browseName = "Examinar...",
};

}  // namespace settings
