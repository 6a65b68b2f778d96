// SPDX-License-Identifier: MIT
#include "settings/languages/language.h"

namespace settings {

// Holds the Brazilian Portuguese texts of the Language table, which kLanguages lists at index 6,
// the value the settings file stores for this language. A long text written as several adjacent
// string literals, such as PlacementHint or modeListTip, is joined by the compiler into one
// literal before the consteval Text check sees it, so only the joined whole must be non-empty. The
// two hints explain why bar options are disabled where the desktop does not let them apply. The
// tips name keys such as Ctrl+1 to Ctrl+3, Ctrl+M, Ctrl+O, F2 and Esc only as words; this table
// binds no keys itself.
constinit const Language kPortugueseBrazil = {
    .name = "Português (Brasil)",
    .captions =
        {
            .AppTitleText = "Horalix",
            .MainCaptionText = "Horalix",
            .TimeLeftSuffix = " - Restante",
            .optionsbtn = "Opções",
            .secondstartbtn = ">>",
            .timerstartbtn = ">>",
            .alarmstartbtn = ">>",
            .timercustchk = "Digitar:",
            .timerstandchk = "Escolher:",
            .helppage = "&Horalix",
            .optionspage = "&Opções",
            .eventspage = "&Eventos",
            .events1chk = "Mostrar uma mensagem:",
            .events2chk = "Tocar um som",
            .events3chk = "Executar programa (exe, com):",
            .events4chk = "Encerrar a conexão discada",
            .events5chk = "Desligar o computador",
            .events6chk = "Fechar o Horalix ao terminar",
            .events1rbt = "Bipes:",
            .events2rbt = "Caminho do arquivo WAV:",
            .events1gbx = "Opções de som:",
            .events2gbx = "Eventos do sistema:",
            .events1lbl = "vezes...",
            .options1chk = "Barra sempre à frente",
            .options2chk = "Barra no alto, à esquerda",
            .options3chk = "Mostrar o título da barra",
            .options4chk = "Iniciar logo ao abrir",
            .options5chk = "Minimizar o Horalix ao iniciar",
            .optionsviewgbx = "Barra de progresso:",
            .timerevents1gbx = "Largura da barra:",
            .timerevents2gbx = "Transparência (só >=Win2000!):",
            .optionsrestorebtn = "Restaurar",
            .optionslnglbl = "Idioma:",
            .alarm2lbl = "Hora:",
            .UptimeLabelText = "Windows ligado há: ",
            .DaySuffix = " d ",
            .HourSuffix = " h ",
            .MinuteSuffix = " m ",
            .SecondSuffix = " s ",
            .alarm1chk = "Ativar prioridade do alarme",
            .about3btn = "Sobre o Horalix...",
            .p3langgbx = "Idioma da interface",
            .p3chk1gbx = "Parâmetro do programa",
            .p3btn1gbx = "Opções padrão",
            .p3langlbl = "Dica: o Horalix fala dez idiomas; escolha o seu aqui",
            .p3chk1lbl = "Dica: se marcado, o programa inicia minimizado",
            .p3btn1lbl = "Dica: este botão restaura as opções padrão do programa",
            .p3pblbl = "Dica: aqui você ajusta a aparência da barra de progresso",
            .alertspage = "&Avisos",
            .alerts1chk = "Mostrar uma notificação",
            .alerts2chk = "Repetir até fechar a mensagem",
        },
    .otherSystem =
        {
            .events3chk = "Executar programa:",
            .timerevents2gbx = "Transparência:",
            .UptimeLabelText = "{system} ligado há: ",
        },
    .PlacementHint =
        "O ambiente Wayland posiciona cada janela por conta própria, então a barra não pode ser "
        "movida para o canto nem mantida acima das outras janelas.",
    .TranslucencyHint = "Neste ambiente Wayland a barra não pode ficar transparente.",
    .barCaption = "Em andamento...",
    .PausedSuffix = " - Pausado",
    .pausedBarHint = "Pausado: clique na barra ou pressione Espaço para continuar",
    .runningBarHint = "Clique na barra ou pressione Espaço para pausar",
    .barTimeLeft = "Faltam {left}, termina às {end}",
    .barTimeLeftPaused = "Faltam {left}",
    .ringsAt = "Toca às {time}: clique para cancelar o alarme",
    .endedLate = "Terminou com {late} de atraso.",
    .endedLateAsleep = "Terminou com {late} de atraso: o computador estava em suspensão.",
    .secondsShort = "s",
    .minutesShort = "min",
    .hoursShort = "h",
    .noSoundLine = "Nenhum som pôde ser tocado: nenhuma saída de áudio foi encontrada.",
    .countdownEndedTitle = "Contagem regressiva concluída",
    .alarmEndedTitle = "Alarme",
    .dismissAction = "Fechar",
    .restartAction = "Reiniciar",
    .cannotWake =
        "Este computador não pode ser despertado da suspensão para o alarme: mantenha-o ligado "
        "até {time} para que o alarme toque na hora.",
    .notADuration =
        "'{text}' não é uma duração: digite, por exemplo, 90 s, 25 min, 1 hora 30 min ou 1:30:00",
    .durationTooShort = "'{text}' é curto demais: uma contagem dura pelo menos 1 segundo",
    .durationTooLong = "'{text}' é longo demais: uma contagem dura no máximo {max}",
    .alarmPriorityHelp =
        {
            .caption = "Ajuda: Despertador",
            .text = "Ajuda de !Prioridade do alarme!\r\n"
                    "\r\n"
                    "Esta é uma função especial do despertador.\r\n"
                    "Com a caixa marcada, o programa é minimizado para\r\n"
                    "a área de notificação e as outras funções ficam\r\n"
                    "indisponíveis enquanto o despertador estiver ativo",
        },
    .stopWatchHelp =
        {
            .caption = "Ajuda: Cronômetro",
            .text = "O cronômetro\r\n"
                    "1. Pressione >> para começar.\r\n"
                    "2. Os símbolos <O> aparecerão nos campos\r\n"
                    "3. Pressione X quando quiser parar a contagem\r\n"
                    "4. O resultado aparecerá nos campos\r\n"
                    "\r\n"
                    "5. Formato: HORAS:MINUTOS:SEGUNDOS:MILISSEGUNDOS",
        },
    .hoursName = "Horas",
    .minutesName = "Minutos",
    .secondsName = "Segundos",
    .millisecondsName = "Milissegundos",
    .amPmName = "Antes ou depois do meio-dia",
    .modeListName = "Modo",
    .modeListTip =
        "Ctrl+1 contagem regressiva, Ctrl+2 despertador, Ctrl+3 cronômetro; Ctrl+M "
        "leva a esta lista",
    .optionsTip = "Mostrar ou ocultar as opções (Ctrl+O ou F2; Esc as oculta)",
    .startName = "Iniciar",
    .stopName = "Parar",
    .browseName = "Procurar...",
};

}  // namespace settings
